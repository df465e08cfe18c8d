#pragma once

#include <vector>

#include "paste/page_parts.h"

// A session shared by two or three bands marks each song with the band that
// wrote it: "Camino largo (RN)", "La noche azul (LP)". The mark is the page's
// note, not the song's title.
namespace velkaro::paste {

// Takes the marks off the titles where nearly every line ends in one and a
// few marks come back again and again.
void WithoutWriterMarks(std::vector<Parts>& all);

}  // namespace velkaro::paste
