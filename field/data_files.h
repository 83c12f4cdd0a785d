#pragma once
// The four data files the play field is read from, in the current folder.
#include <string>

// The one-line report for a start where none of the data files is present,
// naming the folder looked in; "" when at least one is there.
std::string MissingDataFilesReport();

// Says MissingDataFilesReport on standard error, when there is one; the game
// then runs with an empty map.
void ReportMissingDataFiles();
