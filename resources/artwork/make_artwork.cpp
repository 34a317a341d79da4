// Draws the suite's pictures: one icon per program in the usual icon sizes,
// the suite's logo and the lottery logo of the home-page pictures. The PNG
// files it writes are kept in the repository; run make-artwork.sh after a
// change here and commit the pictures with it.
//
//   make_artwork OUTPUT_FOLDER

#include <QColor>
#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>
#include <cstdio>

namespace {

struct ProgramArt {
  const char* program;
  QColor colour;
  const char* glyph;
  bool digitGame;
  int digitCount;  // digit games: dots under the digit
  bool extraBall;  // zentarix: a small gold ball for the Zentara Ball
};

const ProgramArt kPrograms[] = {
    {"zentarix", QColor(0xc6, 0x28, 0x28), "Z", false, 0, true},
    {"hexavix", QColor(0x2e, 0x7d, 0x32), "6", false, 0, false},
    {"pentavix", QColor(0x15, 0x65, 0xc0), "5", false, 0, false},
    {"ternavix", QColor(0x6a, 0x1b, 0x9a), "3", true, 3, false},
    {"tetravix", QColor(0xef, 0x6c, 0x00), "4", true, 4, false},
};

const int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

const QColor kNavy(0x0d, 0x1b, 0x4c);
const QColor kGold(0xf9, 0xc2, 0x2e);

QFont boldFont(qreal pixelSize) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setBold(true);
  font.setPixelSize(qMax(1, qRound(pixelSize)));
  return font;
}

// The bold font at the given height, made smaller until the text fits the width.
QFont fittingFont(const QString& text, qreal width, qreal pixelSize) {
  QFont font = boldFont(pixelSize);
  while (font.pixelSize() > 4 && QFontMetricsF(font).horizontalAdvance(text) > width)
    font.setPixelSize(font.pixelSize() - 1);
  return font;
}

// A glossy ball: the colour in the middle, darker towards the rim, a light
// spot at the upper left.
void drawBall(QPainter& p, const QRectF& r, const QColor& colour) {
  QRadialGradient body(r.center() - QPointF(r.width() * 0.18, r.height() * 0.2), r.width() * 0.62);
  body.setColorAt(0.0, colour.lighter(165));
  body.setColorAt(0.55, colour);
  body.setColorAt(1.0, colour.darker(175));
  p.setPen(Qt::NoPen);
  p.setBrush(body);
  p.drawEllipse(r);
}

void drawGlyph(QPainter& p, const QRectF& r, const QString& text, const QColor& colour, qreal heightShare) {
  p.setFont(boldFont(r.height() * heightShare));
  p.setPen(colour);
  p.drawText(r, Qt::AlignCenter, text);
}

// Lotto programs: a ball with a white disc holding the game's sign. At the
// smallest sizes the disc would be a smudge, so the sign goes straight on the ball.
void drawLottoIcon(QPainter& p, int size, const ProgramArt& art) {
  const qreal s = size;
  const QRectF ball = art.extraBall && size >= 32 ? QRectF(0.02 * s, 0.02 * s, 0.84 * s, 0.84 * s)
                                                  : QRectF(0.03 * s, 0.03 * s, 0.94 * s, 0.94 * s);
  drawBall(p, ball, art.colour);
  const QString glyph = QString::fromLatin1(art.glyph);
  if (size >= 32) {
    const QRectF disc(ball.center().x() - ball.width() * 0.29, ball.center().y() - ball.height() * 0.29,
                      ball.width() * 0.58, ball.height() * 0.58);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xfb, 0xfb, 0xf7));
    p.drawEllipse(disc);
    drawGlyph(p, disc, glyph, art.colour.darker(140), 0.78);
  } else {
    drawGlyph(p, ball, glyph, Qt::white, 0.72);
  }
  if (art.extraBall && size >= 32) {
    const QRectF gold(0.6 * s, 0.6 * s, 0.38 * s, 0.38 * s);
    p.setPen(QPen(Qt::white, qMax(1.0, s / 48.0)));
    drawBall(p, gold, kGold);
    p.setPen(QPen(Qt::white, qMax(1.0, s / 48.0)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(gold);
  }
}

// Digit programs: a rounded tile like a digit wheel window, the count of
// digits under the sign.
void drawDigitIcon(QPainter& p, int size, const ProgramArt& art) {
  const qreal s = size;
  const QRectF tile(0.04 * s, 0.04 * s, 0.92 * s, 0.92 * s);
  QLinearGradient body(tile.topLeft(), tile.bottomLeft());
  body.setColorAt(0.0, art.colour.lighter(150));
  body.setColorAt(1.0, art.colour.darker(140));
  p.setPen(Qt::NoPen);
  p.setBrush(body);
  p.drawRoundedRect(tile, s * 0.2, s * 0.2);
  const QString glyph = QString::fromLatin1(art.glyph);
  if (size < 32) {
    drawGlyph(p, tile, glyph, Qt::white, 0.75);
    return;
  }
  const QRectF window(0.2 * s, 0.12 * s, 0.6 * s, 0.58 * s);
  p.setBrush(QColor(0xfb, 0xfb, 0xf7));
  p.drawRoundedRect(window, s * 0.08, s * 0.08);
  drawGlyph(p, window, glyph, art.colour.darker(140), 0.82);
  const qreal dot = s * 0.09;
  const qreal gap = s * 0.05;
  const qreal total = art.digitCount * dot + (art.digitCount - 1) * gap;
  qreal x = (s - total) / 2.0;
  p.setBrush(Qt::white);
  for (int i = 0; i < art.digitCount; ++i, x += dot + gap) p.drawEllipse(QRectF(x, 0.77 * s, dot, dot));
}

QImage programIcon(int size, const ProgramArt& art) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  if (art.digitGame)
    drawDigitIcon(p, size, art);
  else
    drawLottoIcon(p, size, art);
  return image;
}

// The suite's logo: five balls in the programs' colours, set like the five
// spots of a die, on a navy disc with a gold rim.
QImage suiteLogo(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const qreal s = size;
  QRadialGradient back(QPointF(s * 0.4, s * 0.35), s * 0.7);
  back.setColorAt(0.0, kNavy.lighter(180));
  back.setColorAt(1.0, kNavy);
  p.setPen(QPen(kGold, s * 0.035));
  p.setBrush(back);
  p.drawEllipse(QRectF(s * 0.03, s * 0.03, s * 0.94, s * 0.94));
  const qreal d = s * 0.25;
  const QPointF centres[] = {{0.3, 0.3}, {0.7, 0.3}, {0.5, 0.5}, {0.3, 0.7}, {0.7, 0.7}};
  const int order[] = {0, 1, 2, 3, 4};
  for (int i : order) {
    const QPointF c(centres[i].x() * s, centres[i].y() * s);
    drawBall(p, QRectF(c.x() - d / 2, c.y() - d / 2, d, d), kPrograms[i].colour);
  }
  return image;
}

// The lottery's logo for the home-page pictures: a gold ball beside the
// name on a navy plate.
QImage lotteryLogo(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const qreal w = width;
  const qreal h = height;
  const QRectF plate(h * 0.03, h * 0.03, w - h * 0.06, h * 0.94);
  QLinearGradient back(plate.topLeft(), plate.bottomLeft());
  back.setColorAt(0.0, kNavy.lighter(170));
  back.setColorAt(1.0, kNavy);
  p.setPen(QPen(kGold, h * 0.04));
  p.setBrush(back);
  p.drawRoundedRect(plate, h * 0.18, h * 0.18);

  const QRectF ball(h * 0.14, h * 0.16, h * 0.68, h * 0.68);
  drawBall(p, ball, kGold);
  p.setFont(boldFont(h * 0.42));
  p.setPen(kNavy);
  p.drawText(ball, Qt::AlignCenter, QStringLiteral("R"));

  const QRectF text(ball.right() + h * 0.08, h * 0.1, plate.right() - ball.right() - h * 0.2, h * 0.8);
  const QRectF upper(text.left(), text.top(), text.width(), text.height() * 0.62);
  const QRectF lower(text.left(), text.top() + text.height() * 0.64, text.width(), text.height() * 0.36);
  p.setFont(fittingFont(QStringLiteral("ROZUDUD"), upper.width(), h * 0.34));
  p.setPen(Qt::white);
  p.drawText(upper, Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("ROZUDUD"));
  p.setFont(fittingFont(QStringLiteral("RO LOTTERY"), lower.width() * 0.9, h * 0.17));
  p.setPen(kGold);
  p.drawText(lower, Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("RO LOTTERY"));
  return image;
}

bool save(const QImage& image, const QString& path) {
  if (image.save(path, "PNG")) return true;
  std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_artwork OUTPUT_FOLDER\n");
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  if (!out.mkpath(QStringLiteral("icons"))) return 1;
  bool ok = true;
  for (const ProgramArt& art : kPrograms)
    for (int size : kIconSizes)
      ok &= save(programIcon(size, art),
                 out.filePath(QStringLiteral("icons/%1-%2.png").arg(QLatin1String(art.program)).arg(size)));
  ok &= save(suiteLogo(256), out.filePath(QStringLiteral("quinova-logo.png")));
  ok &= save(lotteryLogo(320, 150), out.filePath(QStringLiteral("rozudud-logo.png")));
  return ok ? 0 : 1;
}
