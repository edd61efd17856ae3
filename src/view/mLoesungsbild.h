// A solution as a small picture: its nine cards as the field draws them,
// scaled down, with chosen contacts marked. The card editor shows the
// solutions of an ambiguous set side by side with them.
#pragma once

#include "mAlleLoesungen.h"
#include "mZellbild.h"

#include <QColor>
#include <QImage>

#include <array>
#include <cstdint>

// The mark of a contact: a colour no figure has.
inline const QColor Beruehrungsmarke{160, 0, 200};

// The cell of one card of a solution: its edges as it lies, its orientation
// mark and its number; no shading, no fit count; the figures as ansicht says.
TZellbild loesungszelle(const TKartensatz& satz, TLage lage, const TAnsicht& ansicht = {});

// groesse x groesse pixels; markiert by contact (see Beruehrungen).
QImage loesungsbild(const TKartensatz& satz, const TLoesung& loesung, const std::array<bool, 12>& markiert,
                    int32_t groesse, const TAnsicht& ansicht = {});
