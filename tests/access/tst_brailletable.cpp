/*
 * Tests BrailleTable, which parses lines of the form chord=code, and its free helpers TableInteger
 * and BraillePunkteText. Lines() returns only the lines the parser keeps, in their order.
 * BrailleZeichen returns the code of the first kept line whose chord matches, or 0 when none does.
 * Load reads UTF-8 or UTF-16 with a byte order mark, or 8-bit text without one, and leaves an
 * empty table when the file cannot be read. The last test checks the table file shipped beside the
 * program.
 */
#include "access/BrailleTable.h"

#include <QtTest>

class BrailleTableTest : public QObject
{
    Q_OBJECT

private slots:
    void lines_data();
    void lines();
    void integers_data();
    void integers();
    void dotText();
    void encodings_data();
    void encodings();
    void missingFile();
    void shippedTable_data();
    void shippedTable();
};

// Each row gives table text, a chord to look up, the code expected and the exact list of lines
// kept.
void BrailleTableTest::lines_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("dots");
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("kept");

    const auto row = [](const char *name, const char *table, const char *dots, int code,
                        QStringList kept) {
        QTest::newRow(name) << QString::fromUtf8(table) << QString::fromLatin1(dots) << code
                            << kept;
    };
    row("plain", "12=98", "12", 98, {"12=98"});
    // Blanks and control characters such as \x01 are trimmed from both ends before the line is
    // parsed.
    row("trimmed at both ends", " \t12=98 \x01", "12", 98, {"12=98"});
    // The chord field must be dots alone, so "12 " drops the whole line, while a blank before the
    // number is accepted (next row).
    row("blank before = drops the line", "12 =98", "12", 0, {});
    row("blank after = is fine", "12= 98", "12", 98, {"12= 98"});
    // Leading "=" are skipped and a run of "=" separates like one, so "==12===98" reads chord 12
    // and code 98 and is kept as written.
    row("several = and = at the start", "==12===98", "12", 98, {"==12===98"});
    row("further fields ignored", "12=98=b=x", "12", 98, {"12=98=b=x"});
    row("hex with $", "1=$61", "1", 97, {"1=$61"});
    // A number may carry the prefix $, x, X, 0x or 0X and is then read as hex: "0X6a" is 106.
    row("hex with x and X", "1=x61\r\n2=X62", "2", 98, {"1=x61", "2=X62"});
    row("hex with 0x", "1=0x61\n2=0X6a", "2", 106, {"1=0x61", "2=0X6a"});
    // A lone \r also ends a line; -1 is the one value that drops its line here, while -2 is kept.
    row("signed", "1=+97\r2=-1\r3=-2", "1", 97, {"1=+97", "3=-2"});
    row("-1 dropped", "1=-1", "1", 0, {});
    row("-1 as chord dropped", "-1=97", "1", 0, {});
    // 0 is a valid code, yet BrailleZeichen returns the same 0 when nothing matches.
    row("0 kept, inserts nothing", "1=0", "1", 0, {"1=0"});
    // Duplicate chords are all kept in Lines(), but lookup stops at the first.
    row("first line wins", "12=98\r\n12=99", "12", 98, {"12=98", "12=99"});
    // Lines whose chord is out of order, has a 0 or repeats a dot are kept but never match the
    // lookup "12".
    row("21 never matches", "21=98", "12", 0, {"21=98"});
    row("012 never matches", "012=98", "12", 0, {"012=98"});
    row("repeated dot never matches", "112=98", "12", 0, {"112=98"});
    // Only digits 1 to 8 are dots, so even looking up "19" finds nothing.
    row("dot 9 is no dot", "19=98", "19", 0, {"19=98"});
    // Codes are 32-bit integers and are not cut to one UTF-16 unit.
    row("above 65535 kept whole", "1=65633", "1", 65633, {"1=65633"});
    row("beyond 32 bits dropped", "1=2147483648\n2=-2147483648", "2", -2147483647 - 1,
        {"2=-2147483648"});
    // Every one of these lines is dropped, so the table is empty and lookup gives 0.
    row("comment and malformed lines", "# 1=97\n; x\n\n1\n=97\n1=9a\n1=$\n1=0x", "1", 0, {});
    row("all eight dots", "12345678=167", "12345678", 167, {"12345678=167"});
    // An empty chord finds nothing even in a table with entries.
    row("no chord", "1=97", "", 0, {"1=97"});
}

void BrailleTableTest::lines()
{
    QFETCH(QString, table);
    QFETCH(QString, dots);
    QFETCH(int, code);
    QFETCH(QStringList, kept);

    BrailleTable brlTab;
    brlTab.setText(table);
    QCOMPARE(brlTab.Lines(), kept);
    QCOMPARE(brlTab.BrailleZeichen(dots), code);
}

// TableInteger accepts leading blanks and one sign, but no blank after the sign or at the end; it
// takes hex after $ (negative too) and only values that fit in 32 bits.
void BrailleTableTest::integers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("value");

    QTest::newRow("leading blanks") << "  42" << true << 42;
    QTest::newRow("trailing blank") << "42 " << false << 0;
    QTest::newRow("blank after sign") << "- 42" << false << 0;
    QTest::newRow("negative hex") << "-$10" << true << -16;
    QTest::newRow("largest") << "2147483647" << true << 2147483647;
    QTest::newRow("smallest") << "-2147483648" << true << -2147483647 - 1;
    // $80000000 is 2147483648, one past the largest value, so it is refused rather than wrapped to
    // the smallest.
    QTest::newRow("hex beyond 32 bits with sign") << "$80000000" << false << 0;
    QTest::newRow("many leading zeros") << "0000000000000097" << true << 97;
    QTest::newRow("huge") << "99999999999999999999999" << false << 0;
    QTest::newRow("sign alone") << "+" << false << 0;
    QTest::newRow("hex digit in decimal") << "1a" << false << 0;
    // Only ASCII digits count; the full-width digit named by the row is refused.
    QTest::newRow("full-width digit") << QString::fromUtf8("\xef\xbc\x91") << false << 0;
}

void BrailleTableTest::integers()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, value);
    const std::optional<qint32> read = TableInteger(text);
    QCOMPARE(read.has_value(), valid);
    if (valid)
        QCOMPARE(*read, value);
}

// Bit n-1 stands for dot n, written in ascending order: 1|2|16 sets bits 0, 1 and 4, giving "125";
// 0 gives an empty string.
void BrailleTableTest::dotText()
{
    QCOMPARE(BraillePunkteText(0), QString());
    QCOMPARE(BraillePunkteText(1 | 2 | 16), QStringLiteral("125"));
    QCOMPARE(BraillePunkteText(255), QStringLiteral("12345678"));
    QCOMPARE(BraillePunkteText(128 | 64), QStringLiteral("78"));
}

void BrailleTableTest::encodings_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("code");

    // The third field carries the character, which only the right decoding
    // keeps; the code is read from the digits.
    QTest::newRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBF"
                                                   "1=228=\xC3\xA4\r\n")
                                     << 228;
    // 14 bytes: the mark and six UTF-16LE units "1=97\r\n"; the explicit length keeps the zero
    // bytes a C string would stop at.
    QTest::newRow("UTF-16 LE with mark") << QByteArray("\xFF\xFE"
                                                       "1\0=\0"
                                                       "9\0"
                                                       "7\0\r\0\n\0",
                                                       14)
                                         << 97;
    // 10 bytes: the mark and four big-endian units "1=98", with no line end.
    QTest::newRow("UTF-16 BE with mark") << QByteArray("\xFE\xFF\0"
                                                       "1\0=\0"
                                                       "9\0"
                                                       "8",
                                                       10)
                                         << 98;
    // Without a mark the bytes are read as 8-bit, so 0xE4 becomes U+00E4.
    QTest::newRow("8-bit without mark") << QByteArray("1=228=\xE4\r\n") << 228;
}

void BrailleTableTest::encodings()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, code);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Brailletastatur.tab"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    BrailleTable brlTab;
    brlTab.Load(path);
    QCOMPARE(brlTab.BrailleZeichen(QStringLiteral("1")), code);
    // Only rows with a third field carry the character, and only the right decoding turns it into
    // U+00E4.
    if (brlTab.Lines().first().count(u'=') == 2)
        QCOMPARE(brlTab.Lines().first().back(), QChar(0xE4));
}

// A missing file, or a folder in its place, clears the lines set before, so a failed Load never
// leaves the old table in use.
void BrailleTableTest::missingFile()
{
    BrailleTable brlTab;
    brlTab.setText(u"1=97");
    QTemporaryDir folder;
    brlTab.Load(folder.filePath(QStringLiteral("Brailletastatur.tab")));
    QVERIFY(brlTab.Lines().isEmpty());
    brlTab.Load(folder.path()); // a folder in the file's place
    QVERIFY(brlTab.Lines().isEmpty());
    QCOMPARE(brlTab.BrailleZeichen(u"1"), 0);
}

void BrailleTableTest::shippedTable_data()
{
    QTest::addColumn<QString>("dots");
    QTest::addColumn<QString>("character");

    const auto row = [](const char *dots, const char *character) {
        QTest::newRow(dots) << QString::fromLatin1(dots) << QString::fromUtf8(character);
    };
    row("1", "a");
    row("17", "A");
    row("1345", "n");
    row("3458", "ä");
    row("567", "Ä");
    row("2468", "ö");
    row("12568", "ü");
    row("34568", "ß");
    row("16", "1");
    row("346", "0");
    row("2", ",");
    row("3", ".");
    row("26", "?");
    row("5", "!");
    row("457", "€");
    row("3457", "@");
    row("12345678", "§");
}

// The table that lies beside the program: German 8-dot computer braille,
// every line valid, each chord once.
void BrailleTableTest::shippedTable()
{
    QFETCH(QString, dots);
    QFETCH(QString, character);
    BrailleTable brlTab;
    // LW_SHIPPED_TABLE is a macro holding the path of the table file.
    brlTab.Load(QStringLiteral(LW_SHIPPED_TABLE));
    // The code is taken as one UTF-16 unit, which holds for every character in the rows.
    QCOMPARE(QString(QChar(brlTab.BrailleZeichen(dots))), character);

    // A set of chords as large as the line list proves that no chord appears twice.
    QSet<QString> chords;
    for (const QString &line : brlTab.Lines())
        chords.insert(line.section(u'=', 0, 0));
    QCOMPARE(chords.size(), brlTab.Lines().size());
    // More than 150 lines shows the whole table was read, not just the rows checked.
    QVERIFY(brlTab.Lines().size() > 150);
}

QTEST_GUILESS_MAIN(BrailleTableTest)
#include "tst_brailletable.moc"
