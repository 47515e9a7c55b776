/*
 * Checks Photo on its own, with no view or files: defaults, the byte layout its QDataStream
 * operators write, caption and lens state, and the static helpers convertToRational and
 * detectLanguageAlt. Each data-driven slot has a *_data partner that supplies rows which QFETCH
 * reads back. The lens tests set the public baseLens field before set_lens_data, because the
 * expected results depend on that base. fixedAnswers covers the metadata getters and setters,
 * which here answer with fixed failures or empty values, and checks that output arguments stay
 * untouched.
 */
#include "gallery/photo.h"
#include "testharness.h"

#include <QBuffer>

class TestPhoto : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void streamBytes_data();
    void streamBytes();
    void caption();
    void lensFallsBackToBase();
    void lensModifiedOnlyWhenDifferent_data();
    void lensModifiedOnlyWhenDifferent();
    void convertToRational_data();
    void convertToRational();
    void detectLanguageAlt_data();
    void detectLanguageAlt();
    void fixedAnswers();
};

void TestPhoto::construction()
{
    // A default Photo has an empty but non-null path and a null caption. The difference matters
    // because the stream format tells a null caption (ffffffff) from an empty one (length 0).
    const Photo empty;
    QVERIFY(!empty.get_fullpath().isNull());
    QVERIFY(empty.get_fullpath().isEmpty());
    QVERIFY(empty.get_caption().isNull());
    QVERIFY(!empty.isModified());
    QVERIFY(!empty.has_thumbnail());
    QCOMPARE(Photo(QStringLiteral("/p/a.jpg")).get_fullpath(), QStringLiteral("/p/a.jpg"));
}

void TestPhoto::streamBytes_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QByteArray>("bytes");
    // The serialised path "/a": a 32-bit big-endian byte count of 4, then '/' and 'a' as UTF-16
    // big-endian code units. Each row appends the caption's encoding after it.
    const QByteArray path = QByteArray::fromHex("00000004" "002f" "0061");
    QTest::newRow("null caption as 0xFFFFFFFF") << QString() << path + QByteArray::fromHex("ffffffff");
    QTest::newRow("empty caption has length 0") << QString(QLatin1String(""))
                                                << path + QByteArray::fromHex("00000000");
    QTest::newRow("caption in UTF-16 big-endian") << QStringLiteral("é")
                                                  << path + QByteArray::fromHex("00000002" "00e9");
}

void TestPhoto::streamBytes()
{
    QFETCH(QString, caption);
    QFETCH(QByteArray, bytes);
    Photo photo(QStringLiteral("/a"));
    // A null row leaves the caption unset, so the default null caption is what gets streamed.
    // Calling set_caption(QString()) is a different case.
    if (!caption.isNull())
        photo.set_caption(caption);
    QByteArray written;
    {
        QDataStream out(&written, QIODevice::WriteOnly);
        out << photo;
    }
    QCOMPARE(written.toHex(), bytes.toHex());

    QDataStream in(written);
    Photo read;
    in >> read;
    QCOMPARE(read.get_fullpath(), QStringLiteral("/a"));
    QCOMPARE(read.get_caption(), caption);
    QCOMPARE(read.get_caption().isNull(), caption.isNull());
}

void TestPhoto::caption()
{
    Photo photo(QStringLiteral("/a"));
    photo.set_caption(QStringLiteral("stage 4, left lobe"));
    QCOMPARE(photo.get_caption(), QStringLiteral("stage 4, left lobe"));
    // Setting a caption marks the photo modified, while construction() shows that a fresh Photo is
    // not.
    QVERIFY(photo.isModified());
}

void TestPhoto::lensFallsBackToBase()
{
    Photo photo(QStringLiteral("/a"));
    // The base lens supplies the values for any field whose *Set flag is false when the lens is
    // read back with get_lens_data.
    photo.baseLens.name = QStringLiteral("base");
    photo.baseLens.value1 = 1;
    photo.baseLens.value2 = 2;
    photo.baseLens.value3 = 3;
    LENS_DATA lens;
    lens.name = QStringLiteral("mine");
    lens.nameSet = true;
    lens.value1 = 10;
    lens.value1Set = true;
    lens.value2 = 20;
    // value2 is given 20 but not flagged, so reading back must give the base lens's 2 instead. The
    // flags themselves come back as they were set.
    lens.value2Set = false;
    lens.value3 = 30;
    lens.value3Set = true;
    photo.set_lens_data(lens);

    LENS_DATA out;
    photo.get_lens_data(out);
    QCOMPARE(out.name, QStringLiteral("mine"));
    QCOMPARE(out.value1, 10.0);
    QCOMPARE(out.value2, 2.0); // not set: the base lens's value
    QCOMPARE(out.value3, 30.0);
    QVERIFY(!out.value2Set);
    QVERIFY(out.value3Set);
}

void TestPhoto::lensModifiedOnlyWhenDifferent_data()
{
    QTest::addColumn<double>("value2");
    QTest::addColumn<bool>("modified");
    QTest::newRow("same as the base lens") << 2.0 << false;
    QTest::newRow("different value") << 2.5 << true;
}

void TestPhoto::lensModifiedOnlyWhenDifferent()
{
    QFETCH(double, value2);
    QFETCH(bool, modified);
    Photo photo(QStringLiteral("/a"));
    photo.baseLens.value2 = 2.0;
    // A copy of the base lens that differs only in value2. Row 1 gives 2.0 against a base of 2.0,
    // so nothing changes. Row 2 gives 2.5, so the photo is marked modified.
    LENS_DATA lens = photo.baseLens;
    lens.value2 = value2;
    lens.value2Set = true; // flags do not count
    photo.set_lens_data(lens);
    QCOMPARE(photo.isModified(), modified);
}

void TestPhoto::convertToRational_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("precision");
    QTest::addColumn<long>("numerator");
    QTest::addColumn<long>("denominator");
    // Expected fractions at precision 2. For example, 2.5 gives 250/100 with one factor of 2
    // removed, so 125/50, and its 5s stay. 0.75 stays 75/100. A whole number or zero comes out
    // over 1.
    QTest::newRow("2.5 keeps factors of 5") << 2.5 << 2 << 125L << 50L;
    QTest::newRow("0.75") << 0.75 << 2 << 75L << 100L;
    QTest::newRow("whole number") << 3.0 << 2 << 3L << 1L;
    QTest::newRow("negative") << -2.5 << 2 << -125L << 50L;
    QTest::newRow("zero") << 0.0 << 2 << 0L << 1L;
    // 0.125 * 100 = 12.5, which is rounded away from zero to 13, so the result is 13/100.
    QTest::newRow("halves rounded away from zero") << 0.125 << 2 << 13L << 100L;
}

void TestPhoto::convertToRational()
{
    QFETCH(double, value);
    QFETCH(int, precision);
    QFETCH(long, numerator);
    QFETCH(long, denominator);
    // Both outputs start at -99 so that a row expecting, say, 0/1 shows the function really wrote
    // them.
    long n = -99;
    long d = -99;
    Photo::convertToRational(value, &n, &d, precision);
    QCOMPARE(n, numerator);
    QCOMPARE(d, denominator);
}

void TestPhoto::detectLanguageAlt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("rest");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("languageNull");
    // A leading lang="..." is cut off together with the space after it and returned as the
    // language. Without a closing quote, or without the prefix at all, the text comes back whole
    // and the language is null.
    QTest::newRow("x-default") << "lang=\"x-default\" Sunset" << "Sunset" << "x-default" << false;
    QTest::newRow("empty language") << "lang=\"\" rest" << "rest" << "" << false;
    QTest::newRow("prefix only") << "lang=\"" << "lang=\"" << QString() << true;
    QTest::newRow("no prefix") << "Sunset" << "Sunset" << QString() << true;
    QTest::newRow("nothing after the quote") << "lang=\"de\"" << "" << "de" << false;
}

void TestPhoto::detectLanguageAlt()
{
    QFETCH(QString, text);
    QFETCH(QString, rest);
    QFETCH(QString, language);
    QFETCH(bool, languageNull);
    // It starts non-null so each row proves the function overwrites it, including with a null
    // string.
    QString found = QStringLiteral("untouched");
    QCOMPARE(Photo::detectLanguageAlt(text, found), rest);
    QCOMPARE(found, language);
    QCOMPARE(found.isNull(), languageNull);
}

void TestPhoto::fixedAnswers()
{
    Photo photo(QStringLiteral("/a"));
    // value starts at 7, and it must still be 7 after the failing GPS getter, which leaves its
    // output alone on failure.
    double value = 7;
    long n = 1, d = 1;
    QVERIFY(!photo.has_georeference());
    QVERIFY(!photo.getGPSLatitudeNumber(&value));
    QCOMPARE(value, 7.0);
    QVERIFY(!photo.setGPSInfo(1, 2, 3));
    QVERIFY(!photo.getExifTagRational("Exif.Photo.FNumber", n, d, 2));
    QVERIFY(photo.getIptcTagString("Iptc.Application2.Caption", false).isNull());
    QVERIFY(photo.get_keywords().isEmpty());
    QVERIFY(!photo.set_keywords({}, {QStringLiteral("tag")}));
    QVERIFY(photo.get_thumbnail().isEmpty());
    // save_all on a photo with nothing to write must not leave it marked modified.
    photo.save_all();
    QVERIFY(!photo.isModified());
}

ORVELLE_TEST_GUILESS_MAIN(TestPhoto)
#include "tst_photo.moc"
