#pragma once
// What the ticket checker's window tests share: opening the checker from the
// Analysis menu and a main window's first stored drawing as a ticket.

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <string>

#include "analysis/widgets/ticket_check_window.h"
#include "shell/program_main_window.h"
#include "store/history_store.h"

namespace quinova::testing {

inline DrawRecord firstDrawing(ProgramMainWindow& window) {
  HistoryStore& store = window.history();
  store.requery();
  return store.current();
}

inline std::string ticketOf(const GameProfile& p, const DrawRecord& r) {
  std::string line;
  for (int c = 1; c <= p.ballCount; ++c)
    line += (p.isDigit() ? "" : (c > 1 ? " " : "")) + std::to_string(r.ball(c));
  if (p.hasSeparateExtraBall()) line += " ZB " + std::to_string(r.zentaraBall);
  return line;
}

// Triggers the Analysis entry and returns the checker it opened.
inline TicketCheckWindow* openChecker(ProgramMainWindow& window, const char* entry = "mnuCheckTickets") {
  QAction* action = window.findChild<QAction*>(QString::fromLatin1(entry));
  if (!action) return nullptr;
  action->trigger();
  return window.findChild<TicketCheckWindow*>(QStringLiteral("TicketCheckWindow"));
}

template <class W>
W* child(QWidget* parent, const char* name) {
  return parent->findChild<W*>(QString::fromLatin1(name));
}

}  // namespace quinova::testing
