#pragma once
// How a main window (either family) opens its read view on the game's history
// and says what went wrong, so both families behave alike:
// - file missing: a Yes/No question naming the file and the folder, offering
//   a new, empty history there; Yes creates and opens it;
// - any other failure (damaged, not a history, locked, unreadable): a message
//   naming the file and the reason.
// The window opens either way; its Load History calls this again while the
// view is still closed, so the user meets the same question or message
// instead of a crash.

#include <QString>
#include <vector>

#include "core/date.h"
#include "shell/services.h"
#include "store/history_store.h"

class QWidget;

namespace quinova {

// Opens the store's read view unless it is open already. Returns the
// outcome; every failure has been told to the user when this returns.
StoreStatus openHistoryReadView(HistoryStore& store, Prompts& prompts, QWidget* parent, const QString& title);

// The question shown for a missing history file (the store's message first).
QString missingHistoryQuestion(const StoreStatus& missing);

// The note a window shows while its history was written by the sample
// generator, so nobody mistakes it for real results; short enough for a
// status bar panel, with the longer explanation for its tooltip.
QString syntheticHistoryNotice();
QString syntheticHistoryExplanation();
// Added to a window's caption while its figures come from invented drawings.
QString syntheticTitleSuffix();

// One message for the drawings a load left out because a stored value lies
// outside the game's range: their count and the first few dates.
QString skippedDrawingsMessage(int count, const std::vector<Date>& dates);

}  // namespace quinova
