// Small controls Qt lacks as such: a picture that reports clicks and stays
// sharp on a scaled screen, a label that grows to its text, a line of text
// that changes often, a captioned group of radio buttons with a chosen item
// index, and a view that scrolls a widget of fixed size only where the screen
// is too small for it; and the room an edit field has for its text; and a
// window moved onto the free area of its screen.
#pragma once

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <functional>

// A picture that reports clicks. It keeps the picture at its own size and,
// where there are some, at two and three times it; painting takes the one
// that suits the screen's scale and scales only that, so a scaled desktop
// shows it sharp. It is a button for the keyboard and for assistive
// technology: Tab reaches it, Space presses it; a click with the mouse
// leaves the keyboard where it was.
class TBild : public QAbstractButton {
    Q_OBJECT
public:
    explicit TBild(QWidget* parent = nullptr) : QAbstractButton(parent)
    {
        setFocusPolicy(Qt::TabFocus);
        connect(this, &QAbstractButton::clicked, this, &TBild::geklickt);
    }

    // The picture of datei and, where lesen finds them beside it, its
    // versions at two and three times the size (name@2x.png, name@3x.png).
    // A null icon when datei itself does not read.
    static QIcon mitVarianten(const QString& datei,
                              const std::function<QImage(const QString&)>& lesen = [](const QString& p) { return QImage(p); })
    {
        const QImage bild = lesen(datei);
        if (bild.isNull())
            return {};
        QIcon icon(QPixmap::fromImage(bild));
        const QFileInfo info(datei);
        for (int k = 2; k <= 3; ++k) {
            const QImage groesser = lesen(info.path() + QLatin1Char('/') + info.completeBaseName()
                                          + QStringLiteral("@%1x.").arg(k) + info.suffix());
            if (groesser.size() == bild.size() * k)
                icon.addPixmap(QPixmap::fromImage(groesser));
        }
        return icon;
    }
    void setBild(const QIcon& bild)
    {
        Bild = bild;
        update();
    }
    // What the picture shows on a screen of that scale.
    QImage bild(qreal skalierung = 1) const { return Bild.pixmap(size(), skalierung).toImage(); }
signals:
    void geklickt();
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        Bild.paint(&p, rect());
        if (hasFocus()) {
            // Where the keyboard is; only Tab brings it here.
            p.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
            p.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }
private:
    QIcon Bild;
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

// One line of text that changes often: a new text only repaints the line,
// never lays out the window anew (a QLabel would, at every text). Too long,
// it ends in an ellipsis; the whole text is its tool tip.
class TZeile : public QWidget {
    Q_OBJECT
public:
    explicit TZeile(QWidget* parent) : QWidget(parent)
    {
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    }
    void setText(const QString& text)
    {
        if (text == Text)
            return;
        Text = text;
        setToolTip(text);
        update();
    }
    void clear() { setText(QString()); }
    QString text() const { return Text; }
    QSize sizeHint() const override { return {0, fontMetrics().height()}; }
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, fontMetrics().elidedText(Text, Qt::ElideRight, width()));
    }
private:
    QString Text;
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

// A view of a widget of fixed size that is exactly that widget, without a
// frame or a scroll bar, as long as the room it is given holds it; in a
// smaller room it takes the room and scrolls the widget, a scroll bar on
// each side that needs one. Its size hint follows the widget's size, so a
// window laid out with QLayout::SetFixedSize follows both.
class TRollbereich : public QScrollArea {
    Q_OBJECT
public:
    explicit TRollbereich(QWidget* parent) : QScrollArea(parent)
    {
        setFrameShape(QFrame::NoFrame);
        setFocusPolicy(Qt::NoFocus);  // no tab stop of its own
    }
    // The most the view may take; unbounded at first.
    void setRaum(QSize raum)
    {
        Raum = raum;
        updateGeometry();
    }
    QSize raum() const { return Raum; }
    QSize sizeHint() const override
    {
        const QSize inhalt = widget() ? widget()->size() : QSize(0, 0);
        const int balken = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        // A scroll bar takes its width from the other direction.
        bool quer = inhalt.width() > Raum.width(), hoch = inhalt.height() > Raum.height();
        hoch = hoch || (quer && inhalt.height() > Raum.height() - balken);
        quer = quer || (hoch && inhalt.width() > Raum.width() - balken);
        return {std::min(Raum.width(), inhalt.width() + (hoch ? balken : 0)),
                std::min(Raum.height(), inhalt.height() + (quer ? balken : 0))};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }
protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == widget() && e->type() == QEvent::Resize)
            updateGeometry();
        return QScrollArea::eventFilter(o, e);
    }
    // The keys belong to the controls inside; the view scrolls to the one with the focus.
    void keyPressEvent(QKeyEvent* e) override { e->ignore(); }
private:
    QSize Raum{QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
};

// Moves a window left and up as far as it must for its frame to lie whole on
// its screen's free area, never beyond the area's left or top edge.
inline void insFreieRuecken(QWidget& fenster)
{
    const QScreen* bildschirm = fenster.screen();
    if (!bildschirm)
        return;
    const QRect frei = bildschirm->availableGeometry();
    const QRect rahmen = fenster.frameGeometry();
    const QPoint lage(std::max(frei.left(), std::min(rahmen.left(), frei.right() + 1 - rahmen.width())),
                      std::max(frei.top(), std::min(rahmen.top(), frei.bottom() + 1 - rahmen.height())));
    if (lage != rahmen.topLeft())
        fenster.move(lage);
}
