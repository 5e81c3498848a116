// SPDX-License-Identifier: GPL-3.0-or-later
// floor_clock - the floor that scripts/bench measures the program against: the least a Qt Widgets
// clock can cost, a bare window that repaints a 266x266 face once a second.
//   floor_clock [hidden]
// "hidden" starts it without a window, its timer still ticking, as a program in the tray would.
#include <QApplication>
#include <QPainter>
#include <QTime>
#include <QTimer>
#include <QWidget>

#include <cmath>
#include <cstring>

namespace {
constexpr int kSide = 266;

class FloorFace : public QWidget
{
public:
    FloorFace()
    {
        setWindowTitle(QStringLiteral("Floor Clock"));
        setFixedSize(kSide, kSide);
        m_ticker.setInterval(1000);
        connect(&m_ticker, &QTimer::timeout, this, [this] {
            if (isVisible())
                update();
        });
        m_ticker.start();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(rect(), QColor(240, 240, 235));
        painter.translate(kSide / 2.0, kSide / 2.0);
        painter.setPen(QPen(Qt::black, 3));
        painter.drawEllipse(QPointF(0, 0), kSide / 2.0 - 4, kSide / 2.0 - 4);
        for (int mark = 0; mark < 60; ++mark) {
            painter.setPen(QPen(Qt::black, mark % 5 == 0 ? 3 : 1));
            painter.drawLine(QPointF(0, -kSide / 2.0 + 10),
                             QPointF(0, -kSide / 2.0 + (mark % 5 == 0 ? 24 : 16)));
            painter.rotate(6);
        }
        const QTime now = QTime::currentTime();
        const auto hand = [&](double turns, double length, double width, const QColor& color) {
            painter.save();
            painter.rotate(turns * 360);
            painter.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(QPointF(0, 12), QPointF(0, -length));
            painter.restore();
        };
        hand((now.hour() % 12 + now.minute() / 60.0) / 12, 60, 7, Qt::black);
        hand((now.minute() + now.second() / 60.0) / 60, 95, 5, Qt::black);
        hand(now.second() / 60.0, 105, 2, Qt::red);
    }

private:
    QTimer m_ticker;
};
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    FloorFace face;
    if (argc < 2 || std::strcmp(argv[1], "hidden") != 0)
        face.show();
    return QApplication::exec();
}
