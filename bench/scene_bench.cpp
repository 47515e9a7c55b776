// A 2592 × 1944 picture with 500 measurements: the time of one full repaint
// of a view showing it, and of rendering the scene at the picture's size.
//   ./build/bench/scene_bench [items] [snapshot.png]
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

#include <cstdio>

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

    QGraphicsView view(&scene);
    view.resize(1024, 768);
    view.fitInView(scene.sceneRect(), Qt::KeepAspectRatio);
    view.show();
    QCoreApplication::processEvents();

    QImage target(view.viewport()->size(), QImage::Format_RGB32);
    QElapsedTimer clock;
    const int rounds = 5;
    qint64 repaint = 0;
    for (int i = 0; i < rounds; ++i) {
        clock.start();
        view.viewport()->render(&target);
        repaint += clock.nsecsElapsed();
    }
    QImage full(2592, 1944, QImage::Format_ARGB32_Premultiplied);
    qint64 render = 0;
    for (int i = 0; i < rounds; ++i) {
        full.fill(Qt::white);
        clock.start();
        QPainter painter(&full);
        painter.setRenderHint(QPainter::Antialiasing);
        scene.render(&painter, QRectF(), scene.sceneRect());
        painter.end();
        render += clock.nsecsElapsed();
    }
    printf("%d items on 2592x1944: view repaint (1024x768, whole picture) %.1f ms; "
           "full-size render %.1f ms\n",
           count, repaint / 1e6 / rounds, render / 1e6 / rounds);
    if (argc > 2)
        full.copy(800, 600, 1000, 700).save(QString::fromLocal8Bit(argv[2]));
    return 0;
}
