// The limiter that keeps the player's float output within full scale.
#include "music/softlimit.h"

#include <QtTest>

#include <cmath>
#include <limits>
#include <vector>

class TestSoftLimit : public QObject {
    Q_OBJECT

private slots:
    void limitsEachSample_data()
    {
        const float infinity = std::numeric_limits<float>::infinity();
        // 0.9 + 0.1 * tanh(1): a full-scale sample is pulled below full scale.
        const float fullScale = 0.9f + 0.1f * std::tanh(1.0f);
        QTest::addColumn<float>("sample");
        QTest::addColumn<float>("expected");
        QTest::newRow("silence") << 0.0f << 0.0f;
        QTest::newRow("quiet") << 0.25f << 0.25f;
        QTest::newRow("quiet, negative") << -0.25f << -0.25f;
        QTest::newRow("at the knee") << 0.9f << 0.9f;
        QTest::newRow("at the knee, negative") << -0.9f << -0.9f;
        // Just past the knee, the output differs from the input by less than the 1e-5 tolerance.
        QTest::newRow("just past the knee") << 0.901f << 0.901f;
        QTest::newRow("full scale") << 1.0f << fullScale;
        QTest::newRow("full scale, negative") << -1.0f << -fullScale;
        // At twice full scale and beyond, the output is within the tolerance of ±1.
        QTest::newRow("twice full scale") << 2.0f << 1.0f;
        QTest::newRow("far past full scale, negative") << -1000.0f << -1.0f;
        // Infinities are limited to ±1 rather than giving NaN.
        QTest::newRow("infinity") << infinity << 1.0f;
        QTest::newRow("minus infinity") << -infinity << -1.0f;
    }

    void limitsEachSample()
    {
        QFETCH(float, sample);
        QFETCH(float, expected);
        const float limited = softLimitSample(sample);
        // An absolute tolerance of 1e-5; the message reports the input, the result and the
        // expected value.
        QVERIFY2(std::fabs(limited - expected) < 1e-5f,
                 qPrintable(QString("%1 gave %2, expected %3").arg(sample).arg(limited).arg(expected)));
        // Whatever the row, the result never goes past full scale.
        QVERIFY(std::fabs(limited) <= 1.0f);
    }

    // Rising and within full scale everywhere, symmetric, and without a jump
    // at the knee, over a fine sweep from -4 to 4.
    void risesSmoothlyWithinFullScale()
    {
        // A step of 2^-12 added to -4 gives exact float sums in [-4, 4], so the sweep visits
        // exactly 32768 evenly spaced points.
        constexpr float step = 1.0f / 4096;
        float previous = softLimitSample(-4.0f);
        for (float sample = -4.0f + step; sample <= 4.0f; sample += step) {
            const float limited = softLimitSample(sample);
            QVERIFY2(limited >= previous, qPrintable(QString("falls at %1").arg(sample)));
            // The slope may not exceed 1, with 0.1% slack for rounding, so the curve has no jump
            // at the knee.
            QVERIFY2(limited - previous <= step * 1.001f, qPrintable(QString("jumps at %1").arg(sample)));
            QVERIFY(std::fabs(limited) <= 1.0f);
            // Odd symmetry: a negative input gives the negated result of the positive one.
            QCOMPARE(softLimitSample(-sample), -limited);
            previous = limited;
        }
    }

    void limitsAWholeBuffer()
    {
        const std::vector<float> samples{0.5f, -0.5f, 1.5f, -1.5f, 0.0f};
        std::vector<float> buffer = samples;
        // Limits the buffer in place; each element must then equal what softLimitSample gives for
        // its original value.
        softLimit(buffer.data(), buffer.size());
        for (std::size_t i = 0; i < samples.size(); ++i)
            QCOMPARE(buffer[i], softLimitSample(samples[i]));
    }
};

QTEST_GUILESS_MAIN(TestSoftLimit)
#include "tst_softlimit.moc"
