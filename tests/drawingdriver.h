#ifndef DRAWINGDRIVER_H
#define DRAWINGDRIVER_H

#include "scene/diagramscene.h"
#include "scene/diagramtextitem.h"

#include <QApplication>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QUndoStack>
#include <QtTest>

// Drives the mouse over a view of an annotation scene, in scene
// coordinates, and draws one item of every kind the way a user does.
class DrawingDriver
{
public:
    explicit DrawingDriver(QGraphicsView *view)
        : view(view)
    {
    }

    QWidget *viewport() const { return view->viewport(); }
    QPoint at(QPointF scenePos) const { return view->mapFromScene(scenePos); }
    DiagramScene *scene() const { return static_cast<DiagramScene *>(view->scene()); }

    void press(QPointF p) { QTest::mousePress(viewport(), Qt::LeftButton, Qt::NoModifier, at(p)); }
    void move(QPointF p, Qt::MouseButtons buttons = Qt::LeftButton)
    {
        QMouseEvent event(QEvent::MouseMove, at(p), viewport()->mapToGlobal(at(p)), Qt::NoButton, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(viewport(), &event);
    }
    void release(QPointF p) { QTest::mouseRelease(viewport(), Qt::LeftButton, Qt::NoModifier, at(p)); }
    void drag(QPointF from, QPointF to)
    {
        press(from);
        move((from + to) / 2);
        move(to);
        release(to);
    }

    // A measured line, both circles, an angle, an arrow, a plain line, a
    // freehand stroke, a rectangle and a note, each one undo step, within
    // (0, 0)–(780, 560). The note's text is `noteText`.
    void drawOneOfEach(const QString &noteText)
    {
        DiagramScene *s = scene();
        s->setMode(DiagramScene::MeasureAnyLine);
        drag(QPointF(100, 100), QPointF(300, 150));
        s->setMode(DiagramScene::MeasureDiameterCircle);
        drag(QPointF(400, 300), QPointF(480, 300));
        s->setMode(DiagramScene::MeasureRadiusCircle);
        drag(QPointF(600, 400), QPointF(650, 430));
        s->setMode(DiagramScene::MeasureThreePointAngle);
        press(QPointF(100, 500));
        move(QPointF(200, 500));
        release(QPointF(250, 500));
        move(QPointF(200, 420), Qt::NoButton);
        press(QPointF(180, 400));
        release(QPointF(180, 400));
        s->setMode(DiagramScene::DrawArrow);
        drag(QPointF(500, 100), QPointF(700, 60));
        s->setMode(DiagramScene::DrawLine);
        drag(QPointF(50, 50), QPointF(90, 90));
        s->setMode(DiagramScene::DrawFreehand);
        press(QPointF(300, 300));
        for (int i = 1; i <= 10; ++i)
            move(QPointF(300 + 7 * i, 300 + (i % 3) * 5));
        release(QPointF(380, 320));
        s->setMode(DiagramScene::DrawRectangle);
        drag(QPointF(80, 380), QPointF(20, 300));
        s->setMode(DiagramScene::InsertNote);
        press(QPointF(600, 200));
        release(QPointF(600, 200));
        DiagramTextItem *note = nullptr;
        for (QGraphicsItem *item : s->items())
            if (auto *text = qgraphicsitem_cast<DiagramTextItem *>(item))
                note = text;
        if (note) {
            note->setPlainText(noteText);
            // Losing the focus records it; a scene in a window that is not
            // active never gave it the focus.
            const int before = s->undoStack->count();
            note->clearFocus();
            if (s->undoStack->count() == before)
                s->editorLostFocus(note);
        }
        s->setMode(DiagramScene::MeasureAnyLine);
    }

private:
    QGraphicsView *view;
};

#endif // DRAWINGDRIVER_H
