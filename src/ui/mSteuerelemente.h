// Small controls Qt lacks as such: a picture that reports clicks, a label
// that grows to its text, and a captioned group of radio buttons with a
// chosen item index; and the room an edit field has for its text.
#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>

class TBild : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void geklickt();
protected:
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
            emit geklickt();
    }
};

// A label that keeps its top-left corner and grows to its text whenever the
// text is set through it, never below the size it was placed with. Hiding
// QLabel::setText is enough: the window sets texts through this type.
class TBeschriftung : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    void setText(const QString& text)
    {
        QLabel::setText(text);
        wachse();
    }
    // The stated size: the smallest the label becomes.
    void setMindestgroesse(QSize groesse)
    {
        Mindestgroesse = groesse;
        wachse();
    }
private:
    void wachse() { resize(sizeHint().expandedTo(Mindestgroesse)); }
    QSize Mindestgroesse;
};

// Pixels of text an edit field shows at once: its contents less the frame
// and the margins the line edit keeps on both sides.
inline int platzFuerText(const QLineEdit& feld)
{
    QStyleOptionFrame o;
    o.initFrom(&feld);
    o.lineWidth = feld.hasFrame() ? feld.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, &feld) : 0;
    const QRect inhalt = feld.style()->subElementRect(QStyle::SE_LineEditContents, &o, &feld);
    constexpr int RandJeSeite = 2;  // QLineEdit's fixed horizontal margin
    return inhalt.width() - feld.textMargins().left() - feld.textMargins().right() - 2 * RandJeSeite;
}

class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    TRadioGroup(const QString& titel, const QStringList& eintraege, QWidget* parent)
        : QGroupBox(titel, parent)
    {
        // The items side by side, one column each: in the group's low
        // height a column of two would press them on top of each other.
        auto* zeile = new QHBoxLayout(this);
        zeile->setContentsMargins(8, 0, 8, 0);
        for (int i = 0; i < eintraege.size(); ++i) {
            auto* knopf = new QRadioButton(eintraege[i], this);
            Gruppe.addButton(knopf, i);
            zeile->addWidget(knopf);
        }
        zeile->addStretch();  // each item as wide as its text
        connect(&Gruppe, &QButtonGroup::idToggled, this, [this](int id, bool an) {
            if (an)
                emit geaendert(id);
        });
    }
    int itemIndex() const { return Gruppe.checkedId(); }  // -1: none chosen
    void setItemIndex(int i)
    {
        if (QAbstractButton* knopf = Gruppe.button(i))
            knopf->setChecked(true);
    }
    QAbstractButton* knopf(int i) const { return Gruppe.button(i); }
signals:
    void geaendert(int index);  // the chosen item changed to index
private:
    QButtonGroup Gruppe;
};
