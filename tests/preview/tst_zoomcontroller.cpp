// The zoom of a view with its slider and label, without a preview window.
#include "preview/zoomcontroller.h"
#include "testharness.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QScrollBar>
#include <QSlider>
#include <QWheelEvent>

// Each test gets a fresh holder widget. It holds a view of a 1000x800 scene with one picture, a
// slider over 1..300 set to 100, a label and the controller under test. The slider's valueChanged
// signal drives the controller's setPercent.
class TestZoomController : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void steppedPercent_data();
    void steppedPercent();
    void fitsAndFollowsTheViewUntilAScaleIsPicked();
    void sliderAndLabelShowTheScale();
    void boundedBySlider();
    void stepsFromButtons();
    void ctrlWheelStepsByWholeNotches();
    void plainWheelScrolls();
    void smoothOnlyBelowActualSize();
    void newPictureKeepsTheZoom_data();
    void newPictureKeepsTheZoom();

private:
    void wheel(int delta, Qt::KeyboardModifiers modifiers = Qt::ControlModifier);

    std::unique_ptr<QGraphicsScene> scene;
    std::unique_ptr<QWidget> holder;
    // The scene and holder are owned by the unique pointers; these raw pointers are children of
    // holder and die with it.
    QGraphicsView *view = nullptr;
    QSlider *slider = nullptr;
    QLabel *label = nullptr;
    QGraphicsPixmapItem *picture = nullptr;
    ZoomController *zoom = nullptr;
};

void TestZoomController::init()
{
    scene = std::make_unique<QGraphicsScene>();
    scene->setSceneRect(0, 0, 1000, 800);
    picture = scene->addPixmap(QPixmap(1000, 800));
    holder = std::make_unique<QWidget>();
    view = new QGraphicsView(scene.get(), holder.get());
    view->resize(502, 402);
    slider = new QSlider(Qt::Horizontal, holder.get());
    slider->setRange(1, 300);
    slider->setValue(100);
    label = new QLabel(QStringLiteral(" 100% "), holder.get());
    // The slider range and value are set before the controller exists and before the connect, so
    // setup fires no setPercent call.
    zoom = new ZoomController(view, slider, label, holder.get());
    zoom->setPicture(picture);
    connect(slider, &QSlider::valueChanged, zoom, &ZoomController::setPercent);
    // Shown, so that a resize of the view reaches the controller at once.
    holder->resize(1200, 1000);
    holder->show();
    QVERIFY(QTest::qWaitForWindowExposed(holder.get()));
}

void TestZoomController::cleanup()
{
    // Holder goes first, so the view is destroyed while the scene it shows still exists.
    holder.reset();
    scene.reset();
}

void TestZoomController::wheel(int delta, Qt::KeyboardModifiers modifiers)
{
    // The point is in viewport coordinates; only the vertical angle delta is set, and the pixel
    // delta is left empty.
    const QPointF at(100, 100);
    QWheelEvent event(at, view->viewport()->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, delta), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    // Sent directly rather than posted, so the controller has reacted before the caller checks the
    // zoom.
    QApplication::sendEvent(view->viewport(), &event);
}

void TestZoomController::steppedPercent_data()
{
    QTest::addColumn<double>("from");
    QTest::addColumn<int>("steps");
    QTest::addColumn<double>("to");
    // Steps move between fixed levels such as 67, 75, 100, 125 and 150. From 110, which lies
    // between 100 and 125, one step up reaches 125 and one step down reaches 100.
    QTest::newRow("up from 100") << 100.0 << 1 << 125.0;
    QTest::newRow("down from 100") << 100.0 << -1 << 75.0;
    QTest::newRow("between levels up: the next one") << 110.0 << 1 << 125.0;
    QTest::newRow("between levels down: the one below") << 110.0 << -1 << 100.0;
    QTest::newRow("a hair below a level counts as on it") << 99.995 << 1 << 125.0;
    QTest::newRow("two steps") << 100.0 << 2 << 150.0;
    // The ends 300 and 1 clamp rather than wrap.
    QTest::newRow("top stays") << 300.0 << 1 << 300.0;
    QTest::newRow("bottom stays") << 1.0 << -3 << 1.0;
    QTest::newRow("fitted odd scale up") << 41.7 << 1 << 50.0;
    QTest::newRow("no steps") << 41.7 << 0 << 41.7;
}

void TestZoomController::steppedPercent()
{
    QFETCH(double, from);
    QFETCH(int, steps);
    QFETCH(double, to);
    // QCOMPARE on doubles is fuzzy, so results like 125.0 need not match to the last bit.
    QCOMPARE(ZoomController::steppedPercent(from, steps), to);
}

void TestZoomController::fitsAndFollowsTheViewUntilAScaleIsPicked()
{
    QVERIFY(zoom->isFitting());
    // The 802x602 view is smaller than the 1000x800 picture, so fitting gives a factor below 1.
    // QTRY_COMPARE waits for the resize to be handled.
    view->resize(802, 602); // a resize event reaches the controller
    QTRY_COMPARE(zoom->zoom(), zoom->fitFactor());
    QCOMPARE(view->transform().m11(), zoom->fitFactor());
    const double fitted = zoom->zoom();
    QVERIFY(fitted < 1);

    slider->setValue(150);
    QVERIFY(!zoom->isFitting());
    // Once a scale is picked, a resize no longer changes the zoom; processEvents makes sure the
    // resize was delivered.
    view->resize(402, 302);
    QCoreApplication::processEvents();
    QCOMPARE(zoom->zoom(), 1.5); // a picked scale stays

    zoom->fitToWindow();
    QVERIFY(zoom->isFitting());
    QCOMPARE(zoom->zoom(), zoom->fitFactor());
    // The view is now 402x302, so the new fit is smaller than the first.
    QVERIFY(zoom->zoom() < fitted);
}

void TestZoomController::sliderAndLabelShowTheScale()
{
    zoom->showActualSize();
    QCOMPARE(label->text(), QStringLiteral(" 100% "));
    // From 100% one step reaches 125%. Slider, label and both axes of the view's transform follow
    // the change.
    zoom->zoomIn();
    QCOMPARE(slider->value(), 125);
    QCOMPARE(label->text(), QStringLiteral(" 125% "));
    QCOMPARE(view->transform().m11(), 1.25);
    QCOMPARE(view->transform().m22(), 1.25);
    slider->setValue(1);
    QCOMPARE(view->transform().m11(), 0.01);
    QCOMPARE(label->text(), QStringLiteral(" 1% "));
}

void TestZoomController::boundedBySlider()
{
    slider->setValue(300);
    // Already at the slider's top of 300, so the zoom stays at 3.0.
    zoom->zoomIn();
    QCOMPARE(zoom->zoom(), 3.0);
    slider->setRange(10, 200);
    zoom->showActualSize();
    // Twenty steps down would pass 10% several times, but the narrowed slider range holds the zoom
    // at 0.1.
    for (int i = 0; i < 20; ++i)
        zoom->zoomOut();
    QCOMPARE(zoom->zoom(), 0.1);
}

void TestZoomController::stepsFromButtons()
{
    zoom->showActualSize();
    QVERIFY(!zoom->isFitting());
    zoom->zoomOut();
    zoom->zoomOut();
    // From 100%, the first step down reaches 75 and the second reaches 67. One step up from 67 is
    // 75.
    QCOMPARE(zoom->zoom(), 0.67);
    zoom->zoomIn();
    QCOMPARE(zoom->zoom(), 0.75);
}

void TestZoomController::ctrlWheelStepsByWholeNotches()
{
    zoom->showActualSize();
    // A fine-grained wheel: half a notch does nothing, the second half steps.
    wheel(QWheelEvent::DefaultDeltasPerStep / 2);
    QCOMPARE(zoom->zoom(), 1.0);
    wheel(QWheelEvent::DefaultDeltasPerStep / 2);
    QCOMPARE(zoom->zoom(), 1.25);
    // Two notches down from 125% pass 100% and land on 75%.
    wheel(-2 * QWheelEvent::DefaultDeltasPerStep);
    QCOMPARE(zoom->zoom(), 0.75);
}

void TestZoomController::plainWheelScrolls()
{
    // At 300% the picture is far larger than the view, so the vertical scroll bar has room to
    // move.
    slider->setValue(300);
    QScrollBar *bar = view->verticalScrollBar();
    bar->setValue(bar->minimum());
    wheel(-QWheelEvent::DefaultDeltasPerStep, Qt::NoModifier);
    QCOMPARE(zoom->zoom(), 3.0);
    QVERIFY(bar->value() > bar->minimum());
}

void TestZoomController::smoothOnlyBelowActualSize()
{
    slider->setValue(99);
    // Scales below 100% use smooth filtering, while 100% and above use fast filtering.
    QCOMPARE(picture->transformationMode(), Qt::SmoothTransformation);
    slider->setValue(100);
    QCOMPARE(picture->transformationMode(), Qt::FastTransformation);
    slider->setValue(250);
    QCOMPARE(picture->transformationMode(), Qt::FastTransformation);
}

void TestZoomController::newPictureKeepsTheZoom_data()
{
    QTest::addColumn<bool>("fitted");
    QTest::newRow("fitted: fitted again") << true;
    QTest::newRow("picked scale: the same scale") << false;
}

void TestZoomController::newPictureKeepsTheZoom()
{
    QFETCH(bool, fitted);
    if (fitted)
        zoom->fitToWindow();
    else
        slider->setValue(40);
    // clear deletes the old picture item, so the controller is handed the new item before keepZoom
    // runs.
    scene->clear();
    scene->setSceneRect(0, 0, 200, 100);
    QGraphicsPixmapItem *next = scene->addPixmap(QPixmap(200, 100));
    zoom->setPicture(next);
    zoom->keepZoom();
    // A fitted zoom refits to the new 200x100 picture, while a picked 40% stays at 0.4.
    QCOMPARE(zoom->zoom(), fitted ? zoom->fitFactor() : 0.4);
    QCOMPARE(next->transformationMode(), zoom->zoom() < 1 ? Qt::SmoothTransformation : Qt::FastTransformation);
}

ORVELLE_TEST_MAIN(TestZoomController)
#include "tst_zoomcontroller.moc"
