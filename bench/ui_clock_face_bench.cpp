// SPDX-License-Identifier: GPL-3.0-or-later
// One full paint of the clock face with the shipped skin, as the face does every second.
#include "core/firing/alarm_actions.h"
#include "core/model/alarm_store.h"
#include "core/model/clock.h"
#include "core/settings/alarm_presetting.h"
#include "core/settings/profile_store.h"
#include "core/settings/settings.h"
#include "platform/desktop_opener.h"
#include "support/silent_actions.h" // nothing rings aloud while the benchmark runs
#include "ui/app/main_window.h"
#include "ui/clockface/clock_face.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The main window with the face and the shipped skin loaded, and a day of twenty alarms.
struct Face
{
    Face()
    {
        for (int i = 0; i < 20; ++i) {
            Alarm alarm = newAlarm(AlarmPresetting{}, clock.Now(), TimeOfDay(i, i * 3 % 60));
            alarm.text = "Alarm";
            if (i % 4 == 1)
                alarm.periodFlags = PeriodFlag::Daily;
            alarm.periodFlags ? window.Store().AddPeriodical(alarm) : window.Store().AddDateAlarm(alarm);
        }
        window.LoadAllGeometry();
    }
    FixedClock clock{DateTime(2024, 3, 13, 10, 0, 0)};
    MemoryProfileStore store;
    NoFolderLocator folders;
    Settings settings{store, folders, clock, Settings::SkinsLookup::Skip};
    SilentActions actions;
    DesktopOpener desktop;
    MainWindow window{settings, actions.actions, clock, desktop};
    ClockFace* scale = window.Scale();
};

// Made in main, after the application object, and gone before it.
Face* g_face = nullptr;

void FullPaint(benchmark::State& state, int mode)
{
    ClockFace& scale = *g_face->scale;
    scale.SetMode(mode);
    QImage canvas(scale.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        scale.DrawFace(painter);
        painter.end();
        benchmark::DoNotOptimize(canvas.constBits());
    }
}
BENCHMARK_CAPTURE(FullPaint, Hours24, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FullPaint, Am, 0)->Unit(benchmark::kMicrosecond);

// What the shown main window paints for one heartbeat: the clock advances a second, the face
// repaints what changed (a whole face once a minute), and the window paints it at once.
void SecondPaint(benchmark::State& state)
{
    ClockFace& scale = *g_face->scale;
    scale.SetMode(2);
    g_face->window.show();
    FixedClock& clock = g_face->clock;
    QCoreApplication::processEvents();
    for (auto _ : state) {
        clock.Advance(1);
        scale.AdvanceTime();
        QCoreApplication::sendPostedEvents(&g_face->window, QEvent::UpdateRequest);
    }
    g_face->window.hide();
}
BENCHMARK(SecondPaint)->Unit(benchmark::kMicrosecond);

// A repaint of the whole shown main window, with every control on it.
void WholeWindowRepaint(benchmark::State& state)
{
    g_face->window.show();
    QCoreApplication::processEvents();
    for (auto _ : state)
        g_face->window.repaint();
    g_face->window.hide();
}
BENCHMARK(WholeWindowRepaint)->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QDir::setCurrent(QStringLiteral(CW_DATA_DIR)); // the skins folder is relative to the working directory
    auto face = std::make_unique<Face>();
    g_face = face.get();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
