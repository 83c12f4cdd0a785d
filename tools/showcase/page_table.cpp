// The one table of pages, built from page_list.h.
#include "page_table.h"

#include <cstring>

// The list is expanded twice: here it declares each page, below it takes their addresses, so a
// listed page that nobody defines fails to link.
#define SHOWCASE_PAGE(name) extern const ShowcasePage name##Page;
#include "page_list.h"
#undef SHOWCASE_PAGE

namespace {

#define SHOWCASE_PAGE(name) &name##Page,
// List order becomes the index: TextBoxes is 0, Shapes 11.
const ShowcasePage* const kPages[] = {
#include "page_list.h"
};
#undef SHOWCASE_PAGE

}  // namespace

int PageCount() { return static_cast<int>(sizeof kPages / sizeof kPages[0]); }

const ShowcasePage& PageAt(int index) { return *kPages[index]; }

// Compares case-sensitively with the page's name field, so "text_boxes" matches but "TextBoxes"
// gives -1.
int FindPage(const char* name) {
  for (int i = 0; i < PageCount(); ++i) {
    if (std::strcmp(kPages[i]->name, name) == 0) return i;
  }
  return -1;
}
