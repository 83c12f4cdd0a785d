#pragma once
// The adventure edition's ending session: a new game on easy that walks to
// the dragon's hall, fights the dragon (keeping out of its fire) until it
// falls, and watches the ending through to the results.
#include <string>

// Records OUT/adventure_ending.session; false when it did not reach the
// ending's results.
bool RecordEndingSession(const std::string& programFolder, const std::string& out);
