// A 2592 × 1944 picture with many measurements (500 unless told): the time
// of rendering the scene at the picture's size (an export) and of one full
// repaint of a view showing the whole picture.
//   ./build/bench/scene_bench [items] [snapshot.png]
// Each figure is given as wall time and as this thread's CPU time, which a
// loaded machine disturbs less; repeated figures are the median of five.
#include "scene/diagramscene.h"
#include "scene/drawingproperty.h"
#include "scene/measureabstract.h"
#include "scene/qmeasureline.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsPixmapItem>
#include <QGraphicsView>
#include <QRandomGenerator>
#include <QUndoStack>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {
struct Cost
{
    double wall = 0; // ms
    double cpu = 0;  // ms
};

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

Cost once(const std::function<void()> &work)
{
    QElapsedTimer clock;
    const double cpu = threadCpuMs();
    clock.start();
    work();
    return {clock.nsecsElapsed() / 1e6, threadCpuMs() - cpu};
}

Cost median(const std::function<void()> &work, int rounds = 5)
{
    std::vector<double> walls, cpus;
    for (int i = 0; i < rounds; ++i) {
        const Cost c = once(work);
        walls.push_back(c.wall);
        cpus.push_back(c.cpu);
    }
    std::sort(walls.begin(), walls.end());
    std::sort(cpus.begin(), cpus.end());
    return {walls[rounds / 2], cpus[rounds / 2]};
}

void report(const char *what, const Cost &c)
{
    printf("  %-44s %8.1f ms wall %8.1f ms CPU\n", what, c.wall, c.cpu);
}

void addMeasurements(DiagramScene &scene, int count)
{
    QRandomGenerator random(7);
    for (int i = 0; i < count; ++i) {
        const QPointF a(random.bounded(2400) + 50, random.bounded(1800) + 50);
        const QPointF b = a + QPointF(random.bounded(300) - 150, random.bounded(300) - 150);
        switch (i % 4) {
        case 0: {
            auto *item = new MeasureLine(nullptr, &scene);
            item->setLine(QLineF(a, b));
            scene.addItem(item);
            break;
        }
        case 1: {
            auto *item = new MeasureCircle(nullptr, &scene);
            item->setLine(QLineF(a, b));
            scene.addItem(item);
            break;
        }
        case 2: {
            auto *item = new MeasureHalfCircle(nullptr, &scene);
            item->setLine(QLineF(a, a + (b - a) * 0.3));
            scene.addItem(item);
            break;
        }
        default: {
            auto *item = new MeasureAngle(nullptr, &scene);
            item->setArms(QLineF(a, b), QLineF(a, a + QPointF(random.bounded(200), -random.bounded(200))));
            scene.addItem(item);
            break;
        }
        }
    }
}
} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int count = argc > 1 ? atoi(argv[1]) : 500;

    DrawingProperty line, note, measureProperty;
    measureProperty.pen.setColor(Qt::red);
    QUndoStack stack;
    DiagramScene scene(line, note, measureProperty, nullptr, &stack);
    scene.measure->dpi = 96;
    scene.setMagnification(20);

    QImage picture(2592, 1944, QImage::Format_RGB32);
    QPainter fill(&picture);
    QLinearGradient gradient(0, 0, 2592, 1944);
    gradient.setColorAt(0, QColor(230, 220, 200));
    gradient.setColorAt(1, QColor(160, 150, 140));
    fill.fillRect(picture.rect(), gradient);
    fill.end();
    scene.addItem(new QGraphicsPixmapItem(QPixmap::fromImage(picture)));
    // As the preview window has it: without it, every label placed within
    // the picture would ask for the bounds of every item.
    scene.setSceneRect(picture.rect());
    addMeasurements(scene, count);

    // As the preview window exports a picture.
    QImage full(2592, 1944, QImage::Format_ARGB32_Premultiplied);
    auto exportOnce = [&] {
        full.fill(Qt::white);
        QPainter painter(&full);
        painter.setRenderHint(QPainter::Antialiasing);
        scene.render(&painter, QRectF(full.rect()), scene.sceneRect(), Qt::KeepAspectRatio);
    };

    printf("%d items on 2592x1944:\n", count);
    // A picture opened with its kept drawings and exported before any view
    // painted it: the labels are laid out and drawn for the first time.
    report("export, labels never painted before", once(exportOnce));

    QGraphicsView view(&scene);
    view.resize(1024, 768);
    view.fitInView(scene.sceneRect(), Qt::KeepAspectRatio);
    view.show();
    QCoreApplication::processEvents();
    QImage target(view.viewport()->size(), QImage::Format_RGB32);
    auto repaintOnce = [&] { view.viewport()->render(&target); };
    // The view shown, then zoomed out a step: its labels are drawn anew.
    view.scale(0.8, 0.8);
    report("view repaint (1024x768) after a zoom", once(repaintOnce));
    report("view repaint (1024x768), again", median(repaintOnce));
    report("export after the view showed the labels", once(exportOnce));
    report("export, again", median(exportOnce));

    if (argc > 2)
        full.copy(800, 600, 1000, 700).save(QString::fromLocal8Bit(argv[2]));
    return 0;
}
