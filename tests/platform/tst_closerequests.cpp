// SIGTERM, SIGINT and SIGHUP become close requests delivered by the event
// loop, and whatever handled those signals before is back once the catcher
// is gone.

#include <QtTest>

#include <csignal>

#include "platform/closerequests.h"

namespace {

volatile std::sig_atomic_t earlierHandlerCalls = 0;

void earlierHandler(int)
{
    earlierHandlerCalls = earlierHandlerCalls + 1;
}

} // namespace

class TestCloseRequests : public QObject {
    Q_OBJECT
private slots:
    void aSignalIsARequestFromTheEventLoop_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGHUP") << SIGHUP;
    }

    void aSignalIsARequestFromTheEventLoop()
    {
        QFETCH(int, signalNumber);
        CloseRequests requests;
        QSignalSpy spy(&requests, &CloseRequests::closeRequested);
        QCOMPARE(std::raise(signalNumber), 0);
        // Not from inside the handler: the handler has run when raise returns.
        QCOMPARE(spy.count(), 0);
        QVERIFY(spy.wait(5000));
        QCOMPARE(spy.count(), 1);
    }

    void signalsTheLoopHasNotSeenYetAreOneRequest()
    {
        CloseRequests requests;
        QSignalSpy spy(&requests, &CloseRequests::closeRequested);
        for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP, SIGTERM})
            QCOMPARE(std::raise(signalNumber), 0);
        QVERIFY(spy.wait(5000));
        // A request left in the pipe would be reported over and over.
        QTest::qWait(200);
        QCOMPARE(spy.count(), 1);
    }

    void theEarlierHandlerIsBackAfterwards()
    {
        const auto original = std::signal(SIGTERM, &earlierHandler);
        {
            CloseRequests requests;
        }
        QCOMPARE(std::raise(SIGTERM), 0);
        std::signal(SIGTERM, original);
        QCOMPARE(static_cast<int>(earlierHandlerCalls), 1);
    }
};

QTEST_MAIN(TestCloseRequests)
#include "tst_closerequests.moc"
