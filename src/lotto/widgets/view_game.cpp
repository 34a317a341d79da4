/*
 * Builds a small tool window that shows one drawing as a row of circles, with a read-only text box
 * on each. A table row per game gives the window size, the ball positions and the extra ball's
 * caption, and the constructor places all children from it in twips. It makes one box per text of
 * the game's empty drawing, and that list of boxes is what the later calls share. showDrawing
 * writes the heading and the boxes, first with the empty drawing and then with the view a caller
 * passes, and shownDrawing reads the same widgets back.
 */
#include "lotto/widgets/view_game.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <stdexcept>

#include "lotto/widgets/lotto_window_design.h"
#include "shell/shell_layout.h"
#include "shell/window_support.h"

namespace quinova {

namespace {

// The window per program; geometry in twips. The window sizes are outer
// sizes: the tool window's caption and borders take about 390 x 120 of them.
struct ViewGameDesign {
  GameId game;
  int width;
  int height;
  std::vector<int> ballLefts;
  int extraIndex;         // the extra ball's box, -1 when none
  QColor extraTextColor;  // its text colour
  // With nullptr the constructor skips the caption block, which also keeps an extraIndex of -1
  // from being used as a position in ballLefts.
  const char* captionName;
  const char* captionText;
  DesignFont captionFont;
  int captionWidth;
  int captionHeight;
};

constexpr int kNonClientWidth = 120;
constexpr int kNonClientHeight = 390;
constexpr int kBallTop = 480;
constexpr int kBoxHeight = 435;
constexpr int kStep = 840;

// Each ball stands kStep right of the one before, except the last, which stands lastStep away:
// lefts(225, 7, 900) ends in 3585, 4425, 5325, so the bonus is set 60 twips further apart.
std::vector<int> lefts(int first, int count, int lastStep = kStep) {
  std::vector<int> out;
  for (int i = 0; i < count; ++i)
    out.push_back(i == 0 ? first : out.back() + (i == count - 1 ? lastStep : kStep));
  return out;
}

// Searches a table that is built once, on the first call, so the returned reference stays valid. A
// game without a row, such as Ternavix, ends in the exception.
const ViewGameDesign& viewGameDesign(GameId game) {
  static const ViewGameDesign designs[] = {
      {GameId::Zentarix,
       5775,
       2625,
       lefts(360, 6),
       5,
       Qt::black,
       "Label8",
       "ZB",
       {"Tahoma", 9.75, true},
       735,
       300},
      {GameId::Hexavix,
       6390,
       2610,
       lefts(225, 7, 900),
       6,
       kDarkBlue,
       "Label2",
       "Bonus     Ball",
       {"MS Sans Serif", 8.25, true},
       495,
       435},
      {GameId::Pentavix, 5730, 2505, lefts(750, 5), -1, kDarkBlue, nullptr, nullptr, {}, 0, 0},
  };
  for (const ViewGameDesign& d : designs)
    if (d.game == game) return d;
  throw std::invalid_argument("no drawing window for this game");
}

}  // namespace

ViewGame::ViewGame(const GameProfile& profile, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  const ViewGameDesign& d = viewGameDesign(profile.id);
  setObjectName(QStringLiteral("ViewGame"));
  setWindowTitle(QStringLiteral("Drawing Results"));
  // Closing deletes the window, so it has to be created with new, and a plain pointer kept to it
  // dangles after the close.
  setAttribute(Qt::WA_DeleteOnClose);
  // The Zentarix row leaves 5775 - 120 = 5655 by 2625 - 390 = 2235 twips for the children.
  const int clientWidth = d.width - kNonClientWidth;
  const int clientHeight = d.height - kNonClientHeight;
  setFixedSize(twipsToPixels(clientWidth), twipsToPixels(clientHeight));

  heading_ = new QLabel(this);
  heading_->setObjectName(QStringLiteral("Label1"));
  heading_->setFont(designFont({"Arial", 9, true}));
  heading_->setAlignment(Qt::AlignCenter);
  placeTwips(heading_, {0, 120, clientWidth, 300});

  const DrawingDetailView empty = emptyDrawingDetailView(profile);
  for (int i = 0; i < static_cast<int>(empty.balls.size()); ++i) {
    const bool extra = i == d.extraIndex;
    const int left = d.ballLefts[static_cast<std::size_t>(i)];
    // The circle is created before its box because later siblings are stacked on top; in the other
    // order it would cover the number.
    auto* shape = new BallShape(this, extra ? kLightYellow : QColor(Qt::white));
    shape->setObjectName(QStringLiteral("Shape1_%1").arg(i));
    placeTwips(shape, {left, kBallTop, kBallWidth, kBallHeight});

    auto* box = new QLineEdit(this);
    box->setObjectName(QStringLiteral("Text%1").arg(i + 1));
    box->setReadOnly(true);
    box->setFrame(false);
    box->setMaxLength(2);
    box->setAlignment(Qt::AlignCenter);
    box->setFocusPolicy(Qt::NoFocus);
    box->setFont(designFont({"Arial", 18, true}));
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, extra ? kLightYellow : QColor(Qt::white));
    palette.setColor(QPalette::Text, extra ? d.extraTextColor : kDarkBlue);
    box->setPalette(palette);
    // The box is centred in the circle: (735 - 495) / 2 = 120 twips in from the left and (675 -
    // 435) / 2 = 120 down.
    placeTwips(box, {left + (kBallWidth - kBallLabelWidth) / 2, kBallTop + (kBallHeight - kBoxHeight) / 2,
                     kBallLabelWidth, kBoxHeight});
    balls_.push_back(box);
  }

  if (d.captionName) {
    auto* caption = new QLabel(QString::fromLatin1(d.captionText), this);
    caption->setObjectName(QString::fromLatin1(d.captionName));
    caption->setFont(designFont(d.captionFont));
    caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    caption->setWordWrap(true);
    const int extraLeft = d.ballLefts[static_cast<std::size_t>(d.extraIndex)];
    placeTwips(caption, {extraLeft + (kBallWidth - d.captionWidth) / 2, kBallTop + kBallHeight + 30,
                         d.captionWidth, d.captionHeight});
  }

  close_ = new QPushButton(QStringLiteral("Close"), this);
  close_->setObjectName(QStringLiteral("Command1"));
  // Centred, with 150 twips left below the button; a client area of 5655 by 2235 puts its corner
  // at 2280, 1710.
  placeTwips(close_, {(clientWidth - 1095) / 2, clientHeight - 375 - 150, 1095, 375});
  close_->setDefault(true);
  connect(close_, &QPushButton::clicked, this, &QWidget::close);

  showDrawing(empty);
  centreOnScreen(this);
}

// Boxes beyond the view's texts are emptied, so no ball of an earlier drawing stays visible; texts
// beyond the boxes are ignored.
void ViewGame::showDrawing(const DrawingDetailView& view) {
  heading_->setText(QString::fromStdString(view.heading));
  for (std::size_t i = 0; i < balls_.size(); ++i)
    balls_[i]->setText(i < view.balls.size() ? QString::fromStdString(view.balls[i]) : QString());
}

DrawingDetailView ViewGame::shownDrawing() const {
  DrawingDetailView view;
  view.heading = heading_->text().toStdString();
  for (const QLineEdit* box : balls_) view.balls.push_back(box->text().toStdString());
  return view;
}

}  // namespace quinova
