#pragma once
// Pieces every main window and small window of the suite builds on, whatever
// its game family:
// - twips geometry (the window designs are measured in twips; 15 twips make
//   one logical pixel) and the design fonts with their local stand-ins;
// - ReportListView, a list in report view with column headers that tells a
//   click on a row and a double click anywhere on it;
// - BallShape, a filled circle with a border;
// - showSingleWindow, for windows that exist at most once;
// - installHistoryStatusBar, the three-panel status bar of both main windows;
// - qs, toQDate, fromQDate: the engine's texts and dates in Qt's types.
// Closing every other window newest first is in shell/window_closing.h
// (closeOtherWindows), centring a window in shell/shell_layout.h.

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <QTreeWidget>
#include <QWidget>

class QDateEdit;
class QLabel;
class QMainWindow;
#include <span>
#include <string>
#include <vector>

#include "core/date.h"

namespace quinova {

// --- the engine's values in Qt's types ---

QString qs(const std::string& text);
QDate toQDate(Date date);
Date fromQDate(const QDate& date);

// --- geometry ---

inline constexpr int kTwipsPerPixel = 15;
constexpr int twipsToPixels(int twips) {
  return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

// left, top, width, height in twips, as the window designs give them.
struct TwipsRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

QRect toPixels(const TwipsRect& rect);
// Places a control at its design position (relative to its parent).
void placeTwips(QWidget* widget, const TwipsRect& rect);

// --- fonts ---

struct DesignFont {
  const char* family = nullptr;  // nullptr: no font of its own
  double points = 0;
  bool bold = false;
};

QFont designFont(const DesignFont& font);
// Maps the design fonts (Arial, MS Sans Serif, Tahoma, Verdana, Comic Sans MS)
// to the nearest fonts this machine has. Call once after QApplication exists.
void installDesignFontSubstitutes();

// --- controls ---

struct ListColumn {
  QString header;
  int widthPixels = 0;
  Qt::Alignment alignment = Qt::AlignLeft;
};

// A list in report view: rows of text cells under column headers, whole-row
// selection, read-only. rowClicked tells the row of every click (also the
// first click of a double click); doubleClicked fires for a double click
// anywhere on the list, on a row or not, as the lookups expect.
class ReportListView : public QTreeWidget {
  Q_OBJECT
 public:
  explicit ReportListView(QWidget* parent = nullptr);

  void setColumns(std::span<const ListColumn> columns);
  // Replaces every row; cells beyond the columns are ignored.
  void setRows(const std::vector<QStringList>& rows);
  int rowCount() const { return topLevelItemCount(); }
  QString cellText(int row, int column) const;
  // Back to the design's widths, then every column that is too narrow for its
  // heading or its texts is widened: first into the room the list leaves free
  // on the right, then with what the other columns have to spare. Only when
  // the texts need more than the whole list does it scroll sideways: no text
  // is cut.
  void fitColumns(const std::vector<int>& designWidths);

 signals:
  void rowClicked(int row);
  void doubleClicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  std::vector<Qt::Alignment> alignments_;
};

// A circle with a border of the given width, filled.
class BallShape : public QWidget {
  Q_OBJECT
 public:
  explicit BallShape(QWidget* parent = nullptr, QColor fill = Qt::white, int borderWidth = 2);
  QColor fillColor() const { return fill_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor fill_;
  int borderWidth_;
};

// A date box as every window of the suite shows dates (M/D/YYYY) with a
// calendar to pick from; a click selects the part of the date under it, so
// that typed digits replace that part.
void setUpDateBox(QDateEdit* edit);

// --- colours ---

// A design's fixed text colour. On a dark palette that colour would vanish
// into the background, so the light background it was designed on comes with
// it; on a light palette the design stays exactly as it is.
void setDesignTextColour(QWidget* widget, QPalette::ColorRole textRole, const QColor& colour);
// True when the palette's window colour is dark (a dark desktop theme).
bool isDarkPalette(const QPalette& palette);
// A warning's red: `onLight` on a light palette, a light red that stays
// readable on a dark one. redTextStyle() gives it as a label's style sheet.
QColor warningRed(const QPalette& palette, const QColor& onLight);
QString redTextStyle(const QWidget* widget, const QColor& onLight);

// --- windows of the program ---

// Shows the one instance of a window: creates it through make() when there is
// none (or it was closed and deleted), otherwise raises the existing one.
template <typename W, typename Make>
W* showSingleWindow(QPointer<W>& slot, Make make) {
  if (!slot) slot = make();
  slot->show();
  slot->raise();
  slot->activateWindow();
  return slot;
}

// The main windows' status bar `StatusBar1`: panels 1 and 3 ("First Game in
// History:", "Last Game in History:") wide enough for any date, panel 2 takes
// what the window's fixed width leaves (a longer text is cut there, never
// widening the window). The panels come back through `panels`.
void installHistoryStatusBar(QMainWindow* window, const QFont& font, int heightPx, QLabel* (&panels)[3]);

}  // namespace quinova
