/*
 * Checks that readBounded returns the right bytes whatever size the caller told it to expect. Each
 * table row gives a data size, a limit and an expected size, and picks a QBuffer, which knows its
 * size, or a Trickle, which does not. The result is compared with the leading bytes of the same
 * generated data.
 */
#include "tlboundedread.h"

#include <QBuffer>
#include <QtTest>

namespace {
// A pipe-like device: no size known ahead, and never more than a few hundred bytes a read.
class Trickle : public QIODevice
{
public:
    explicit Trickle(const QByteArray &data)
        : m_data(data)
    {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *to, qint64 most) override
    {
        // Takes the smallest of the request, 333 and what is left, so 1000 bytes asked for at once
        // arrive as 333, 333, 333 and 1, then 0 at the end.
        const qint64 n = qMin<qint64>(qMin<qint64>(most, 333), m_data.size() - m_at);
        memcpy(to, m_data.constData() + m_at, size_t(n));
        m_at += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_data;
    qint64 m_at = 0;
};

QByteArray pattern(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char('a' + i % 23);
    return bytes;
}
} // namespace

class TestTLBoundedRead : public QObject
{
    Q_OBJECT
private slots:
    void reads_data();
    void reads();
};

// Whatever the caller expected, the whole device up to one byte past the limit, in order.
void TestTLBoundedRead::reads_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<qint64>("expected");
    QTest::addColumn<bool>("trickle");
    QTest::newRow("empty") << 0 << qint64(10) << qint64(0) << false;
    QTest::newRow("at the limit") << 10 << qint64(10) << qint64(10) << false;
    QTest::newRow("one past the limit") << 11 << qint64(10) << qint64(11) << false;
    QTest::newRow("far past the limit") << 5000 << qint64(10) << qint64(5000) << false;
    QTest::newRow("longer than expected") << 3 * 1024 * 1024 + 17 << qint64(8) * 1024 * 1024 << qint64(100) << false;
    QTest::newRow("shorter than expected") << 100 << qint64(1000) << qint64(900) << false;
    QTest::newRow("pipe, size unknown") << 2 * 1024 * 1024 + 5 << qint64(4) * 1024 * 1024 << qint64(0) << true;
    QTest::newRow("pipe past the limit") << 70000 << qint64(65536) << qint64(0) << true;
}

void TestTLBoundedRead::reads()
{
    QFETCH(int, size);
    QFETCH(qint64, limit);
    QFETCH(qint64, expected);
    QFETCH(bool, trickle);
    const QByteArray data = pattern(size);
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    Trickle pipe(data);
    QIODevice &device = trickle ? static_cast<QIODevice &>(pipe) : buffer;
    const QByteArray read = readBounded(device, limit, expected);
    // The extra byte shows that the limit was passed: 5000 bytes with limit 10 give 11, while
    // exactly 10 bytes give 10.
    const int wanted = int(qMin<qint64>(size, limit + 1));
    QCOMPARE(read.size(), wanted);
    QVERIFY(read == data.left(wanted));
}

QTEST_MAIN(TestTLBoundedRead)
#include "tst_tlboundedread.moc"
