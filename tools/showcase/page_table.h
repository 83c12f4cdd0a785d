#pragma once
// The showcase's page table.
#include "showcase.h"

int PageCount();
// index in 0..PageCount() - 1.
const ShowcasePage& PageAt(int index);
// The index of the page called `name`, or -1.
int FindPage(const char* name);
