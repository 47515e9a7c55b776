/*
 * Exercises ImageBuffer, a bounded queue of frames between addFrame and getFrame, whose free and
 * used slot counts must sum to its capacity. Producers or consumers run on a QThread to show that
 * addFrame waits when the buffer is full and getFrame waits when it is empty. clearBuffer is raced
 * against a draining consumer to show that it always returns. DrainedBuffer overrides the
 * aboutToTakeGates hook to force the case where the buffer empties inside clearBuffer itself.
 * Frames are small three-channel Mats filled with one value, so valueOf can tell them apart.
 */
#include "capture/imagebuffer.h"
#include "testharness.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QThread>

#include <atomic>

namespace {
// Every byte is `value`, so the first channel of pixel (0, 0) identifies the frame.
cv::Mat frameOf(int value, int width = 8, int height = 6)
{
    return cv::Mat(height, width, CV_8UC3, cv::Scalar::all(value));
}

int valueOf(const FramePtr &frame)
{
    // -1 stands for a null FramePtr, which the buffer carries as an entry of its own.
    return frame ? int(frame->at<cv::Vec3b>(0, 0)[0]) : -1;
}

// Drains the buffer between clearBuffer's emptiness test and its gates, and
// leaves the consumer waiting for the next frame with the get gate held.
class DrainedBuffer : public ImageBuffer
{
public:
    using ImageBuffer::ImageBuffer;
    // Counts getFrame calls that have returned, so the hook can tell when the queued frames are
    // gone.
    std::atomic<int> taken{0};
    std::atomic<bool> running{true};
    // Created in the hook but joined and deleted by the test, since it outlives clearBuffer.
    QThread *consumer = nullptr;

protected:
    void aboutToTakeGates() override
    {
        // Sampled before the consumer starts, so the wait below knows how many frames it must see
        // taken.
        const int queued = getSizeOfImageBuffer();
        consumer = QThread::create([this] {
            while (running) {
                getFrame();
                ++taken;
            }
        });
        consumer->start();
        // Spins until every queued frame is taken, so the buffer is empty by the time clearBuffer
        // reaches its gates.
        while (taken < queued)
            QThread::msleep(1);
        QThread::msleep(50); // back inside getFrame, waiting
    }
};
} // namespace

class TestImageBuffer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void keepsOrderAndOwnsCopies();
    void nullEntryRoundTrips();
    void blocksProducerWhenFull();
    void blocksConsumerWhenEmpty();
    void clearBuffer_data();
    void clearBuffer();
    void clearNeverHangsWhileConsumerDrains();
    void clearReturnsWhenDrainedBeforeGates();
    void recycledFrameIsReused();
    void wakeConsumerQueuesNull();
};

// The ignoreMessage checks below fail when the expected message never arrives, so the debug output
// has to be switched on first.
void TestImageBuffer::initTestCase()
{
    // The log lines are checked here; the pipeline's steps are off by default.
    QLoggingCategory::setFilterRules(QStringLiteral("orvelle.*.debug=true"));
}

void TestImageBuffer::keepsOrderAndOwnsCopies()
{
    ImageBuffer buffer(5);
    cv::Mat source = frameOf(1);
    // The buffer is expected to queue its own copy, so changing `source` afterwards must not
    // change frame 1.
    buffer.addFrame(&source);
    source.setTo(cv::Scalar::all(99)); // the queued copy must not follow
    cv::Mat second = frameOf(2);
    buffer.addFrame(&second);

    QCOMPARE(buffer.getSizeOfImageBuffer(), 2);
    QCOMPARE(valueOf(buffer.getFrame()), 1);
    QCOMPARE(valueOf(buffer.getFrame()), 2);
    QCOMPARE(buffer.getSizeOfImageBuffer(), 0);
    // Once drained, all five slots are free again.
    QCOMPARE(buffer.freeSlotCount(), 5);
    QCOMPARE(buffer.usedSlotCount(), 0);
}

void TestImageBuffer::nullEntryRoundTrips()
{
    ImageBuffer buffer(2);
    // A null entry still takes a slot and counts in the size.
    buffer.addFrame(nullptr);
    QCOMPARE(buffer.getSizeOfImageBuffer(), 1);
    QVERIFY(!buffer.getFrame());
}

void TestImageBuffer::blocksProducerWhenFull()
{
    ImageBuffer buffer(5);
    const cv::Mat frame = frameOf(7);
    std::atomic<int> added{0};
    QThread *producer = QThread::create([&] {
        // Six adds into a capacity of five: the fifth fills the buffer and the sixth has to wait.
        for (int i = 0; i < 6; ++i) {
            buffer.addFrame(&frame);
            ++added;
        }
    });
    producer->start();
    QTRY_COMPARE_WITH_TIMEOUT(added.load(), 5, 15000);
    // A grace period, so that a sixth add that failed to block would have time to show in `added`.
    QTest::qWait(100);
    QCOMPARE(added.load(), 5); // the sixth add waits for a free slot
    QCOMPARE(buffer.freeSlotCount(), 0);

    // Taking one frame frees a slot and releases the waiting sixth add, so the size is back to 5.
    buffer.getFrame();
    QVERIFY(producer->wait(15000));
    QCOMPARE(added.load(), 6);
    QCOMPARE(buffer.getSizeOfImageBuffer(), 5);
    delete producer;
}

void TestImageBuffer::blocksConsumerWhenEmpty()
{
    ImageBuffer buffer(5);
    // -2 is neither a frame value nor valueOf's -1 for null, so it shows that getFrame has not
    // returned yet.
    std::atomic<int> taken{-2};
    QThread *consumer = QThread::create([&] { taken = valueOf(buffer.getFrame()); });
    consumer->start();
    QTest::qWait(100);
    QCOMPARE(taken.load(), -2);

    const cv::Mat frame = frameOf(4);
    buffer.addFrame(&frame);
    QVERIFY(consumer->wait(15000));
    QCOMPARE(taken.load(), 4);
    delete consumer;
}

void TestImageBuffer::clearBuffer_data()
{
    QTest::addColumn<int>("queued");
    QTest::addColumn<bool>("warns");
    // On an empty buffer clearBuffer only logs a warning, and the counts must still be whole
    // afterwards.
    QTest::newRow("empty buffer only warns") << 0 << true;
    QTest::newRow("three frames are released") << 3 << false;
    QTest::newRow("full buffer is emptied") << 5 << false;
}

void TestImageBuffer::clearBuffer()
{
    QFETCH(int, queued);
    QFETCH(bool, warns);
    ImageBuffer buffer(5);
    const cv::Mat frame = frameOf(3);
    for (int i = 0; i < queued; ++i)
        buffer.addFrame(&frame);

    // Each row expects exactly one of the two messages, which shows which branch clearBuffer took.
    if (warns)
        QTest::ignoreMessage(QtDebugMsg, "WARNING: Could not clear image buffer: already empty.");
    else
        QTest::ignoreMessage(QtDebugMsg, "Image buffer successfully cleared.");
    buffer.clearBuffer();

    QCOMPARE(buffer.getSizeOfImageBuffer(), 0);
    QCOMPARE(buffer.freeSlotCount(), 5);
    QCOMPARE(buffer.usedSlotCount(), 0);

    // Still usable afterwards, to its full capacity.
    for (int i = 0; i < 5; ++i)
        buffer.addFrame(&frame);
    QCOMPARE(buffer.getSizeOfImageBuffer(), 5);
}

void TestImageBuffer::clearNeverHangsWhileConsumerDrains()
{
    // A consumer that empties the buffer and waits again, while frames come
    // now and then: every clear must return, whichever side wins the race.
    ImageBuffer buffer(5);
    std::atomic<bool> running{true};
    QThread *consumer = QThread::create([&] {
        while (running)
            buffer.getFrame();
    });
    consumer->start();

    // Silences the messages of 400 clears, which would otherwise flood the log.
    QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &,
                                                          const QString &) {});
    const cv::Mat frame = frameOf(1);
    QElapsedTimer slowest;
    qint64 worst = 0;
    // Odd rounds queue two frames and even rounds one, so the consumer sometimes empties the
    // buffer before the clear and sometimes after.
    for (int i = 0; i < 400; ++i) {
        buffer.addFrame(&frame);
        if (i % 2)
            buffer.addFrame(&frame);
        slowest.start();
        buffer.clearBuffer();
        worst = qMax(worst, slowest.elapsed());
    }
    qInstallMessageHandler(previous);

    running = false;
    // The consumer checks `running` only after getFrame returns, so a null frame wakes it.
    buffer.addFrame(nullptr);
    QVERIFY(consumer->wait(15000));
    delete consumer;
    QVERIFY2(worst < 1000, qPrintable(QStringLiteral("a clear took %1 ms").arg(worst)));
    // Whatever the races did, no slot may be lost or counted twice.
    QVERIFY(buffer.freeSlotCount() + buffer.usedSlotCount() == 5);
}

void TestImageBuffer::clearReturnsWhenDrainedBeforeGates()
{
    // Its hook runs inside clearBuffer and drains the two frames before the gates are taken.
    DrainedBuffer buffer(5);
    const cv::Mat frame = frameOf(1);
    buffer.addFrame(&frame);
    buffer.addFrame(&frame);

    // The buffer is empty when the gates are reached, so the warning path is expected even though
    // two frames were queued.
    QTest::ignoreMessage(QtDebugMsg, "WARNING: Could not clear image buffer: already empty.");
    // Clearing on its own thread lets a hang show up as a timed-out wait instead of blocking the
    // test.
    QThread *clearer = QThread::create([&] { buffer.clearBuffer(); });
    clearer->start();
    const bool returned = clearer->wait(15000);

    buffer.running = false;
    buffer.addFrame(nullptr); // wake the consumer so that it can end
    // If the clear is still stuck, one more null frame is queued so that both threads have an
    // entry to return with and can be joined.
    if (!returned)
        buffer.addFrame(nullptr);
    QVERIFY(buffer.consumer->wait(15000));
    QVERIFY(clearer->wait(15000));
    // Checked only after both threads are joined, so a failure leaves no thread running.
    QVERIFY2(returned, "clearBuffer waited for a consumer that waits for it");
    QCOMPARE(buffer.freeSlotCount() + buffer.usedSlotCount(), 5);
    delete clearer;
    delete buffer.consumer;
}

void TestImageBuffer::recycledFrameIsReused()
{
    ImageBuffer buffer(5);
    const cv::Mat frame = frameOf(5, 64, 48);
    buffer.addFrame(&frame);
    FramePtr taken = buffer.getFrame();
    // Remembered to show that the next frame of the same size is copied into the same memory.
    const uchar *pixels = taken->data;
    // The frame is handed back to the buffer, and the next addFrame is expected to reuse its
    // pixels.
    buffer.recycleFrame(std::move(taken));

    buffer.addFrame(&frame);
    FramePtr again = buffer.getFrame();
    QCOMPARE(again->data, pixels);
    QCOMPARE(valueOf(again), 5);
}

void TestImageBuffer::wakeConsumerQueuesNull()
{
    ImageBuffer buffer(1);
    // With a capacity of one, the first wake queues a null entry and fills the buffer.
    QVERIFY(buffer.tryWakeConsumer());
    QVERIFY(!buffer.tryWakeConsumer()); // full: it must not wait
    // The queued wake entry comes out as a null frame.
    QVERIFY(!buffer.getFrame());
}

ORVELLE_TEST_GUILESS_MAIN(TestImageBuffer)
#include "tst_imagebuffer.moc"
