// The one way the program lets the event loop handle pending messages in the
// middle of its own work. It numbers each such call, so that the field knows
// whether a handler may be running on top of an outer operation that still
// holds one of its cards.
#pragma once

#include <cstdint>

class QEventLoop;

// Handles the messages waiting now.
void nachrichtenVerarbeiten();
// Handles messages until schleife is told to quit (a watched search's wait).
void nachrichtenAbwarten(QEventLoop& schleife);

// 0 while no nachrichtenVerarbeiten call is under way.
int nachrichtenTiefe();

// Identifies the innermost nachrichtenVerarbeiten call under way (0: none).
// Every call gets a new number, so a value seen once never comes back.
uint64_t nachrichtenEbene();
