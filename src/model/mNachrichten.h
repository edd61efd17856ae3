// The one way the program lets the event loop handle pending messages in the
// middle of its own work. It counts how deeply such calls nest, so that the
// field knows when a handler may be running on top of an outer operation.
#pragma once

void nachrichtenVerarbeiten();

// 0 while no nachrichtenVerarbeiten call is under way.
int nachrichtenTiefe();
