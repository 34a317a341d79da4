#pragma once
// ViewGame: the small window that shows the drawing behind a listed date,
// one ball per circle, filled from the number detail lookup's texts. It does
// not block the main window, is not in the task bar, and is deleted when
// closed, so the next lookup starts it afresh with "?" in every box.

#include <QWidget>
#include <vector>

#include "core/game_profile.h"
#include "lotto/drawing_detail.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace quinova {

class ViewGame : public QWidget {
  Q_OBJECT
 public:
  explicit ViewGame(const GameProfile& profile, QWidget* parent = nullptr);

  void showDrawing(const DrawingDetailView& view);
  DrawingDetailView shownDrawing() const;

 private:
  QLabel* heading_;
  std::vector<QLineEdit*> balls_;
  QPushButton* close_;
};

}  // namespace quinova
