// The line that explains a watched step, in the program's language: what the
// search did, at which places, with which cards, and why ("passt nicht:
// links Kopf rot trifft Kopf rot"), from the values the engine reports.
#pragma once

#include "mFeldmodell.h"
#include "mSuchmaschine.h"

#include <QString>

// The step as one line, read against the field as it lies after the step;
// empty for no step.
QString schrittZeile(const TSuchmaschine::TSchritt& schritt, const TFeldmodell& feld);

// An edge as people name it: "Kopf rot", "Fuss grün".
QString kantenName(TKantenbild kante);
