#pragma once

#include <QColor>
#include <QDialog>

class QListWidget;
class QPushButton;
struct FontWithColour;

// The background colour dialog: the list of the background colours by name
// and two buttons. Its selected row is the one store of the colour number;
// a row is always selected. Abbrechen, Escape and the title bar's close put
// back the row of the opening.
class THintergrundForm : public QDialog
{
    Q_OBJECT

public:
    // ABtnWidth is the buttons' starting width, ARand the margin of the layout.
    THintergrundForm(QWidget *AOwner, int ABtnWidth, int ARand);

    // The controls, by their component names.
    QListWidget *ListBox1;
    QPushButton *Button1; // "O&K"
    QPushButton *Button2; // "&Abbrechen"

    // The selected row. A number outside the list selects its first row.
    int HintergrundNr() const;
    void setHintergrundNr(int nr);
    // The colour of the selected row.
    QColor HintergrundFarbe() const;

    // Writing either lays the dialog out again.
    int Rand() const { return FRand; }
    void setRand(int rand);
    int BtnWidth() const { return FBtnWidth; }
    void setBtnWidth(int width);

    // The row selected when the dialog was last shown.
    int MerkItemIndex = 0;

    // Title and button captions; the list gets the colour names anew.
    void CaptionZuweisen(const QString &ACaption, const QString &ABtn1Caption,
                         const QString &ABtn2Caption);
    // The list shows in AFont on AColor; the buttons take the font only.
    void SchriftartZuweisen(const FontWithColour &AFont, const QColor &AColor);
    void SchalterEinrichten();
    void FensterEinrichten();

    // Every way to cancel puts back the row of the opening.
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int FBtnWidth;
    int FRand;
};
