// The background colours the learner chooses from, by name and value, in
// the order of the list.

#include "forms/SharedFont.h"

#include <QtTest>

class TestSharedFont : public QObject
{
    Q_OBJECT

private slots:
    void colourTable_data();
    void colourTable();
};

void TestSharedFont::colourTable_data()
{
    QTest::addColumn<int>("nr");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("farbe");

    // Row i of this table is checked against entry i of Hintergrundfarben(), so the order here is
    // the order the list must have. Grau and Dunkelgrau share one value, as do Hellgrau and
    // Silber, so only the name column tells those rows apart.
    const struct
    {
        const char *name;
        int red, green, blue;
    } rows[] = {
        {"Schwarz", 0, 0, 0},          {"Weiß", 255, 255, 255},     {"Gelb", 255, 255, 0},
        {"Blau", 0, 0, 255},           {"Marineblau", 0, 0, 128},   {"Himmelblau", 166, 202, 240},
        {"Blaugrün", 0, 128, 128},     {"Grün", 0, 128, 0},         {"Minzgrün", 192, 220, 192},
        {"Gelbgrün", 0, 255, 0},       {"Olivgrün", 128, 128, 0},   {"Grau", 128, 128, 128},
        {"Dunkelgrau", 128, 128, 128}, {"Hellgrau", 192, 192, 192}, {"Rot", 255, 0, 0},
        {"Purpur", 128, 0, 128},       {"Lila", 255, 0, 255},       {"Silber", 192, 192, 192},
        {"Braun", 128, 0, 0},
    };
    int nr = 0;
    for (const auto &row : rows) {
        // Tags read like "12 Dunkelgrau"; fromUtf8 keeps names such as Weiß and Grün intact.
        QTest::addRow("%d %s", nr, row.name)
            << nr << QString::fromUtf8(row.name) << QColor(row.red, row.green, row.blue);
        ++nr;
    }
}

void TestSharedFont::colourTable()
{
    QFETCH(int, nr);
    QFETCH(QString, name);
    QFETCH(QColor, farbe);
    // Checked in every row, so a list grown or shrunk past the 19 rows here fails each one.
    QCOMPARE(Hintergrundfarben().size(), std::size_t(19));
    QCOMPARE(Hintergrundfarben()[std::size_t(nr)].name, name);
    QCOMPARE(Hintergrundfarben()[std::size_t(nr)].farbe, farbe);
}

QTEST_APPLESS_MAIN(TestSharedFont)
#include "tst_sharedfont.moc"
