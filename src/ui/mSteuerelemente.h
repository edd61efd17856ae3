// Two small controls Qt lacks as such: a picture that reports clicks, and a
// captioned group of radio buttons with a chosen item index.
#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QVBoxLayout>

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

class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    TRadioGroup(const QString& titel, const QStringList& eintraege, QWidget* parent)
        : QGroupBox(titel, parent)
    {
        auto* spalte = new QVBoxLayout(this);
        spalte->setContentsMargins(8, 2, 8, 2);
        spalte->setSpacing(0);
        for (int i = 0; i < eintraege.size(); ++i) {
            auto* knopf = new QRadioButton(eintraege[i], this);
            Gruppe.addButton(knopf, i);
            spalte->addWidget(knopf);
        }
    }
    int itemIndex() const { return Gruppe.checkedId(); }  // -1: none chosen
    void setItemIndex(int i)
    {
        if (QAbstractButton* knopf = Gruppe.button(i))
            knopf->setChecked(true);
    }
    QAbstractButton* knopf(int i) const { return Gruppe.button(i); }
private:
    QButtonGroup Gruppe;
};
