/*
 * Builds a DiagramScene with its own undo stack and three drawing property sets, and shows it in
 * an 800 by 600 view with no frame or scroll bars, aligned top-left so the whole scene rect is
 * visible from the viewport's corner. The mouse helpers turn scene points into viewport positions
 * through at(), then send press, move, release and double-click events to the viewport as a user's
 * mouse would. items<T>() filters the scene's items by qgraphicsitem_cast. Tests use the public
 * fields directly, changing properties before they draw.
 */
#ifndef SCENEFIXTURE_H
#define SCENEFIXTURE_H

#include "scene/diagramscene.h"
#include "scene/drawingproperty.h"

#include <QApplication>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QUndoStack>
#include <QtTest>

// A scene shown in a real view; the mouse is driven through the viewport,
// in scene coordinates.
class SceneFixture
{
public:
    // Members are built in declaration order, so the three properties and undoStack exist before
    // the scene is handed references to them.
    SceneFixture()
        : undoStack(new QUndoStack)
        , scene(new DiagramScene(lineProperty, noteProperty, measureProperty, nullptr, undoStack))
    {
        // Green lines and black note text are the colours tst_diagramscene expects on what it
        // draws.
        lineProperty.pen.setColor(Qt::green);
        noteProperty.textColor = Qt::black;
        scene->setSceneRect(0, 0, 800, 600);
        view.setScene(scene);
        view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setFrameShape(QFrame::NoFrame);
        view.resize(800, 600);
        view.show();
        // A failure only warns, so the test still runs and fails on its own checks.
        if (!QTest::qWaitForWindowExposed(&view))
            qWarning("view not exposed");
    }
    ~SceneFixture()
    {
        // The history goes first: its commands look at their items, which the
        // scene deletes with itself.
        view.setScene(nullptr);
        delete undoStack;
        delete scene;
    }

    QWidget *viewport() { return view.viewport(); }
    // Every helper sends events at this viewport position, so tests can speak in scene coordinates
    // only.
    QPoint at(QPointF scenePos) { return view.mapFromScene(scenePos); }

    void press(QPointF p, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(viewport(), button, Qt::NoModifier, at(p));
    }
    void move(QPointF p, Qt::MouseButtons buttons = Qt::LeftButton)
    {
        // The event is built by hand so the held buttons can be given: Qt::LeftButton for a drag,
        // Qt::NoButton for a hover that moves rubber bands and second arms.
        QMouseEvent event(QEvent::MouseMove, at(p), viewport()->mapToGlobal(at(p)), Qt::NoButton,
                          buttons, Qt::NoModifier);
        QApplication::sendEvent(viewport(), &event);
    }
    void release(QPointF p, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(viewport(), button, Qt::NoModifier, at(p));
    }
    // As the window system delivers one: press, release, double click, release.
    void doubleClick(QPointF p)
    {
        press(p);
        release(p);
        QMouseEvent event(QEvent::MouseButtonDblClick, at(p), viewport()->mapToGlobal(at(p)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport(), &event);
        release(p);
    }
    void drag(QPointF from, QPointF to)
    {
        press(from);
        // The midpoint move gives each drag at least one move event before its end.
        move((from + to) / 2);
        move(to);
        release(to);
    }
    template<typename T>
    QList<T *> items()
    {
        QList<T *> found;
        // Ascending order puts the lowest-stacked item first, which is what value(0) and first()
        // pick in the tests.
        for (QGraphicsItem *item : scene->items(Qt::AscendingOrder)) {
            if (auto *typed = qgraphicsitem_cast<T *>(item))
                found << typed;
        }
        return found;
    }

    DrawingProperty lineProperty;
    DrawingProperty noteProperty;
    DrawingProperty measureProperty;
    QUndoStack *undoStack;
    DiagramScene *scene;
    QGraphicsView view;
};

#endif // SCENEFIXTURE_H
