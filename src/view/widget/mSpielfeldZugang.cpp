// The accessible table of the field and its nine cells.
#include "mSpielfeldZugang.h"

#include "mSpielfeld.h"
#include "mVorlesen.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>

#include <array>

namespace {

// Presents the field to assistive technology as a table of three rows and three columns whose
// cells have no widgets of their own. Qt gets the table from the factory, which has to be
// installed before the field's interface is first asked for; the table makes its cells on demand
// and keeps only their ids. Table and cells hold no copy of the cards: names, descriptions,
// selection and focus are read from the field at each query. The reporting functions at the end
// work the other way, comparing the field with what the table remembers as last told and sending
// events for the differences.
class TPlatzZugang;

// The field as a table; its cells are made once, when first asked for, and
// live as long as it does.
class TFeldZugang : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TFeldZugang(TSpielfeld* feld) : QAccessibleWidget(feld, QAccessible::Table) {}
    ~TFeldZugang() override;

    TSpielfeld* feld() const { return static_cast<TSpielfeld*>(widget()); }
    QAccessibleInterface* zelle(int32_t pos) const;

    // --- QAccessibleInterface
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        // The cast matters: with two base classes the table part lies at its own address, and a
        // plain this passed through void* would point at the wrong one.
        if (t == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    int childCount() const override { return 9; }
    QAccessibleInterface* child(int i) const override { return i >= 0 && i < 9 ? zelle(i) : nullptr; }
    int indexOfChild(const QAccessibleInterface* kind) const override
    {
        // Looks only at cells already made, so that searching creates none.
        for (int32_t i = 0; i < 9; ++i)
            if (Zellen[i] && QAccessible::accessibleInterface(Zellen[i]) == kind)
                return i;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint p = feld()->mapFromGlobal(QPoint(x, y));
        // Needed before positionVon, which does not clamp: x = 498, y = 10 would give 0 * 3 + 3 =
        // 3, the first cell of the next row. The last two pixel columns and rows of the picture
        // belong to no cell.
        if (!QRect(0, 0, 3 * Zellgroesse, 3 * Zellgroesse).contains(p))
            return nullptr;
        return zelle(positionVon(p.x(), p.y()));
    }
    QAccessibleInterface* focusChild() const override
    {
        // Qt's focus stops at the field itself, so the selected cell counts as focused while the
        // field has it.
        const int32_t a = feld()->getAuswahl();
        return feld()->hasFocus() && a >= 0 && a <= 8 ? zelle(a) : nullptr;
    }
    QString text(QAccessible::Text t) const override
    {
        QString text = QAccessibleWidget::text(t);
        // A name set on the widget takes precedence; this one only fills the gap.
        if (text.isEmpty() && t == QAccessible::Name)
            text = QCoreApplication::translate("TSpielfeld", "Spielfeld");
        return text;
    }

    // --- QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int reihe, int spalte) const override
    {
        return reihe >= 0 && reihe < 3 && spalte >= 0 && spalte < 3 ? zelle(reihe * 3 + spalte) : nullptr;
    }
    int selectedCellCount() const override { return gewaehlt() >= 0 ? 1 : 0; }
    QList<QAccessibleInterface*> selectedCells() const override
    {
        return gewaehlt() >= 0 ? QList<QAccessibleInterface*>{zelle(gewaehlt())} : QList<QAccessibleInterface*>{};
    }
    // Columns are named from the top row, places 0 to 2, and rows from the first column, places 0,
    // 3 and 6. Both rely on ", " separating the row from the column in that text.
    QString columnDescription(int spalte) const override { return reiheUndSpalte(spalte).section(QLatin1String(", "), 1); }
    QString rowDescription(int reihe) const override { return reiheUndSpalte(3 * reihe).section(QLatin1String(", "), 0, 0); }
    // At most one single cell is selected, so no row or column is ever reported as selected, and
    // requests to select one are refused.
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return 3; }
    int rowCount() const override { return 3; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    // The selected place; -1 for none.
    int32_t gewaehlt() const
    {
        const int32_t a = feld()->getAuswahl();
        return a >= 0 && a <= 8 ? a : -1;
    }

    // What was told last: each cell's name and the selection.
    std::array<QString, 9> Gemeldet;
    // Neither a place nor the -1 for none, so the first comparison finds a change even when
    // nothing is selected.
    int32_t GemeldeteAuswahl = -2;

private:
    // Ids in Qt's registry, 0 for a cell not made yet; mutable because the const queries create
    // cells.
    mutable std::array<QAccessible::Id, 9> Zellen{};
};

// One place of the field: a cell of the table.
class TPlatzZugang : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    TPlatzZugang(TSpielfeld* feld, int32_t pos) : Feld(feld), Pos(pos) {}

    // The guarded pointer turns null when the field is destroyed, and the other methods test it
    // before they read from the field.
    bool isValid() const override { return !Feld.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return tabelle() ? tabelle()->window() : nullptr; }
    QAccessibleInterface* parent() const override { return tabelle(); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QRect rect() const override
    {
        if (!Feld)
            return {};
        // In screen coordinates, the counterpart of the table's childAt: place 5 starts at (332,
        // 166) within the field.
        const QPoint o = Feld->mapToGlobal(QPoint((Pos % 3) * Zellgroesse, (Pos / 3) * Zellgroesse));
        return {o, QSize(Zellgroesse, Zellgroesse)};
    }
    QString text(QAccessible::Text t) const override
    {
        if (!Feld)
            return {};
        switch (t) {
        case QAccessible::Name: return Feld->platzName(Pos);
        case QAccessible::Description: return Feld->platzBeschreibung(Pos);
        default: return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!Feld)
            return s;
        s.selectable = true;
        s.focusable = true;
        s.selected = isSelected();
        // The same rule as the table's focusChild, so that both name the same cell.
        s.focused = s.selected && Feld->hasFocus();
        s.invisible = !Feld->isVisible();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    // --- QAccessibleTableCellInterface
    bool isSelected() const override { return Feld && Feld->getAuswahl() == Pos; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return Pos % 3; }
    int rowIndex() const override { return Pos / 3; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return tabelle(); }

private:
    QAccessibleInterface* tabelle() const { return Feld ? QAccessible::queryAccessibleInterface(Feld) : nullptr; }
    QPointer<TSpielfeld> Feld;
    int32_t Pos;
};

TFeldZugang::~TFeldZugang()
{
    // The registry owns the cells, so they are removed there by id and not deleted directly.
    for (QAccessible::Id id : Zellen)
        if (id)
            QAccessible::deleteAccessibleInterface(id);
}

// pos must be 0..8, as it indexes the array unchecked; callers test it first. Registering hands
// the new cell to Qt, and later calls find the same one by its id.
QAccessibleInterface* TFeldZugang::zelle(int32_t pos) const
{
    if (!Zellen[pos])
        Zellen[pos] = QAccessible::registerAccessibleInterface(new TPlatzZugang(feld(), pos));
    return QAccessible::accessibleInterface(Zellen[pos]);
}

QAccessibleInterface* fabrik(const QString& klasse, QObject* objekt)
{
    // The class name is what justifies the downcast. For other classes nullptr leaves the object
    // to Qt's other factories.
    if (klasse == QLatin1String("TSpielfeld") && objekt && objekt->isWidgetType())
        return new TFeldZugang(static_cast<TSpielfeld*>(objekt));
    return nullptr;
}

TFeldZugang* zugangVon(TSpielfeld& feld)
{
    // The cast holds because fabrik builds the interface for this class; the result may be null,
    // which callers check.
    return static_cast<TFeldZugang*>(QAccessible::queryAccessibleInterface(&feld));
}

}  // namespace

void spielfeldZugangAnmelden()
{
    // A static initialised once, so that further fields do not install the factory again.
    static const bool angemeldet = [] {
        QAccessible::installFactory(fabrik);
        return true;
    }();
    (void)angemeldet;
}

void zugangMelden(TSpielfeld& feld)
{
    // Runs after every redraw of the field, so it leaves early when no assistive technology is
    // listening.
    if (!QAccessible::isActive())
        return;
    TFeldZugang* tabelle = zugangVon(feld);
    if (!tabelle)
        return;
    for (int32_t pos = 0; pos < 9; ++pos) {
        const QString name = feld.platzName(pos);
        if (name == tabelle->Gemeldet[pos])
            continue;
        // Remembered before the events go out, so that a call arriving during their delivery does
        // not tell the same change twice.
        tabelle->Gemeldet[pos] = name;
        QAccessibleEvent neuerName(tabelle->zelle(pos), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&neuerName);
        QAccessibleEvent neueBeschreibung(tabelle->zelle(pos), QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&neueBeschreibung);
    }
    const int32_t auswahl = tabelle->gewaehlt();
    if (auswahl == tabelle->GemeldeteAuswahl)
        return;
    const int32_t vorher = tabelle->GemeldeteAuswahl;
    tabelle->GemeldeteAuswahl = auswahl;
    // These flags say which states changed, not their new values, so one set serves both the cell
    // losing the selection and the one gaining it. When the selection moves from 4 to 5, cell 4
    // gets a state change, then cell 5 a state change and a selection event.
    QAccessible::State gewaehlt;
    gewaehlt.selected = true;
    gewaehlt.focused = true;
    // Skips both -1 and the initial -2, where no cell was selected before.
    if (vorher >= 0) {
        QAccessibleStateChangeEvent ab(tabelle->zelle(vorher), gewaehlt);
        QAccessible::updateAccessibility(&ab);
    }
    if (auswahl < 0)
        return;
    QAccessibleStateChangeEvent an(tabelle->zelle(auswahl), gewaehlt);
    QAccessible::updateAccessibility(&an);
    QAccessibleEvent auswahlEreignis(tabelle->zelle(auswahl), QAccessible::Selection);
    QAccessible::updateAccessibility(&auswahlEreignis);
    // Without this test, a selection changed from elsewhere would pull a screen reader away from
    // the control in use.
    if (feld.hasFocus()) {
        QAccessibleEvent fokus(tabelle->zelle(auswahl), QAccessible::Focus);
        QAccessible::updateAccessibility(&fokus);
    }
}

// The selection may be unchanged when the focus arrives, so zugangMelden would stay silent; the
// selected cell is reported here regardless of what was told last.
void fokusMelden(TSpielfeld& feld)
{
    if (!QAccessible::isActive())
        return;
    TFeldZugang* tabelle = zugangVon(feld);
    if (!tabelle || tabelle->gewaehlt() < 0)
        return;
    QAccessibleEvent fokus(tabelle->zelle(tabelle->gewaehlt()), QAccessible::Focus);
    QAccessible::updateAccessibility(&fokus);
}

void beschreibungMelden(TSpielfeld& feld)
{
    // Sent for the field as a whole, not for a cell. ansagen uses it to have an unchanged
    // description spoken again.
    QAccessibleEvent e(&feld, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&e);
}
