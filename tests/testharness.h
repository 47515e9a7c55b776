#ifndef TESTHARNESS_H
#define TESTHARNESS_H

#include <QtTest>

namespace TestHarness {

// Gives the process a fresh, private HOME and XDG folders so that no test
// touches the user's settings, documents or data; installs the message
// handler that turns failed string-based connections into test failures.
// QtTest replaces the handler while the test functions run; there CTest
// fails the test on the warning in its output (tests/CMakeLists.txt).
// A fake platform's cameras are synthetic unless a test says otherwise.
// Call before the application object exists.
void setUp();

// Number of "QObject::connect" warnings seen so far.
int connectWarnings();

// Runs the test object; fails when a connection failed at run time.
int finish(int qtestResult);

} // namespace TestHarness

#define ORVELLE_TEST_MAIN_IMPL(AppClass, TestObject)                                              \
    int main(int argc, char *argv[])                                                             \
    {                                                                                            \
        TestHarness::setUp();                                                                    \
        AppClass app(argc, argv);                                                                \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                 \
        TestObject tc;                                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                                               \
        return TestHarness::finish(QTest::qExec(&tc, argc, argv));                               \
    }

#define ORVELLE_TEST_MAIN(TestObject) ORVELLE_TEST_MAIN_IMPL(QApplication, TestObject)
#define ORVELLE_TEST_GUILESS_MAIN(TestObject) ORVELLE_TEST_MAIN_IMPL(QCoreApplication, TestObject)

#endif // TESTHARNESS_H
