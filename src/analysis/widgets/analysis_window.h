#pragma once
// The Analysis window: for a chosen span of the history, on its first page
// each group's frequency chart beside what chance alone gives, a sentence on
// whether the history looks like a fair drawing, and the sortable gaps table;
// on its "Patterns" page the patterns players look at, each beside the exact
// chance of a fair drawing (patterns_page.h). The picture on screen saves as
// PNG or PDF, the page's tables as CSV, and the page prints through the
// program's report printer.
//
// The window reads the history through a read view of its own, opened for
// each count and closed after it, so the main window's cursor is never moved.

#include <QWidget>
#include <filesystem>
#include <functional>

#include "analysis/fairness_test.h"
#include "analysis/frequency_tally.h"
#include "core/drawing_cursor.h"
#include "core/game_profile.h"
#include "core/report_layout.h"
#include "shell/report_printer.h"

class QBarSet;
class QChart;
class QChartView;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;
class QTabWidget;

namespace quinova {

class Prompts;
class PatternsPage;

// Asks where to save; empty when cancelled. `filter` is a file dialog filter.
using SaveAsChooser = std::function<QString(QWidget* parent, const QString& caption, const QString& suggested,
                                            const QString& filter)>;

class AnalysisWindow final : public QWidget {
  Q_OBJECT
 public:
  // `print` hands a report to the program's printer.
  // `history`: the program's read view, walked on each count; files are
  // suggested in `historyFolder`.
  AnalysisWindow(const GameProfile& profile, DrawingCursor& history, std::filesystem::path historyFolder,
                 Prompts& prompts, std::function<PrintOutcome(QWidget*, const Report&)> print,
                 QWidget* parent = nullptr);
  ~AnalysisWindow() override;

  // Counts again over the span the controls show; false (and a message) when
  // the history cannot be read.
  bool refresh();

  // The span the controls show.
  DrawingSpan span() const;
  const FrequencyTallies& tallies() const { return tallies_; }
  // The group on screen.
  const NumberGroup* currentGroup() const;

  // The pages: "Frequency and Fairness" and "Patterns". Save and print act on
  // the page shown.
  QTabWidget* pages() const { return pages_; }
  PatternsPage* patternsPage() const { return patterns_; }

  // Save and print, as the buttons do once a file is chosen; true when done.
  bool saveChart(const QString& fileName);
  bool saveTables(const QString& fileName);
  void printAnalysis();

  // The save dialog (QFileDialog by default); tests answer it themselves.
  SaveAsChooser chooseSaveFile;
  // Whether the history still holds the synthetic sample's invented
  // drawings: the title and the span line say so. Unset: a real history.
  std::function<bool()> holdsSample;

 signals:
  // After every count, shown or not.
  void analysed();

 private:
  void buildControls();
  void addPatternsPage();
  void showPatterns();
  bool onPatternsPage() const;
  // The chart (or the pairs' heat map) on the page shown.
  QWidget* shownPicture() const;
  void spanControlsChanged();
  void showGroup();
  void showNumber(int index, bool fromClick);
  void askAndSaveChart();
  void askAndSaveTables();
  QString suggestedPath(const QString& suffix) const;
  void message(const QString& text, bool failure);

  const GameProfile& profile_;
  DrawingCursor& history_;
  std::filesystem::path folder_;
  Prompts& prompts_;
  std::function<PrintOutcome(QWidget*, const Report&)> print_;
  FrequencyTallies tallies_;
  std::vector<FairnessResult> fairness_;
  DrawingSpan shownSpan_;
  bool counting_ = false;

  QRadioButton* whole_;
  QRadioButton* last_;
  QRadioButton* dates_;
  QSpinBox* lastCount_;
  QDateEdit* from_;
  QDateEdit* to_;
  QCheckBox* bonusWithMain_ = nullptr;
  QComboBox* group_;
  QLabel* spanSummary_;
  QLabel* verdict_;
  QLabel* largest_;
  QLabel* caution_;
  QLabel* allVerdicts_;
  QLabel* gapsVerdict_;
  QTabWidget* pages_;
  PatternsPage* patterns_;
  QLabel* detail_;
  QChartView* chartView_;
  QTableWidget* gaps_;
  QPushButton* saveChart_;
  QPushButton* saveTables_;
  QPushButton* printButton_;
  QPushButton* close_;
};

}  // namespace quinova
