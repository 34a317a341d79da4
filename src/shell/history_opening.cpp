/*
 * Opens the history's read view, leads the user through a failure, and words the texts shown about
 * sample data and skipped drawings. A missing file goes through a question, createEmpty() and a
 * second attempt to open; other failures go straight to one message. The returned status is that
 * of the last step tried.
 */
#include "shell/history_opening.h"

#include <QStringList>

namespace quinova {

QString missingHistoryQuestion(const StoreStatus& missing) {
  return QString::fromStdString(missing.message) +
         QStringLiteral("\n\nDo you want to create a new, empty history file there?");
}

StoreStatus openHistoryReadView(HistoryStore& store, Prompts& prompts, QWidget* parent,
                                const QString& title) {
  if (store.readViewOpen()) return StoreStatus::success();
  StoreStatus status = store.openReadView();
  if (status.kind == StoreErrorKind::Missing) {
    // A No returns the Missing status without a further message, as the question has already told
    // the user.
    if (!prompts.question(parent, missingHistoryQuestion(status), title, PromptIcon::Question)) return status;
    StoreStatus created = store.createEmpty();
    if (!created) {
      prompts.message(parent, QString::fromStdString(created.message), title, PromptIcon::Exclamation);
      return created;
    }
    // If this attempt fails too, even with Missing, the message below reports it; the question is
    // asked at most once per call.
    status = store.openReadView();
  }
  if (!status)
    prompts.message(parent, QString::fromStdString(status.message), title, PromptIcon::Exclamation);
  return status;
}

QString syntheticHistoryNotice() {
  return QStringLiteral("SYNTHETIC sample history");
}

QString syntheticTitleSuffix() {
  return QStringLiteral(" [SYNTHETIC sample]");
}

QString syntheticHistoryExplanation() {
  return QStringLiteral(
      "This history was written by the sample generator: random drawings, not real results.");
}

// count picks the wording and dates only the list, so with no dates the reason is still given.
// With 12 dates the first 10 are shown, followed by " and 2 more".
QString skippedDrawingsMessage(int count, const std::vector<Date>& dates) {
  constexpr std::size_t kListed = 10;
  QString text = count == 1 ? QStringLiteral("1 drawing was left out of the history")
                            : QStringLiteral("%1 drawings were left out of the history").arg(count);
  text +=
      QStringLiteral(" because a stored number lies outside the game's range or its date cannot be read.");
  if (!dates.empty()) {
    QStringList shown;
    for (std::size_t i = 0; i < dates.size() && i < kListed; ++i)
      shown << (dates[i] == kZeroDate ? QStringLiteral("(no date)")
                                      : QString::fromStdString(dateText(dates[i])));
    text += QStringLiteral("\n\nDates: ") + shown.join(QStringLiteral(", "));
    if (dates.size() > kListed) text += QStringLiteral(" and %1 more").arg(dates.size() - kListed);
    text += QLatin1Char('.');
  }
  return text;
}

}  // namespace quinova
