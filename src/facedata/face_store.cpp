// SPDX-License-Identifier: GPL-3.0-or-later
#include "facedata/face_store.h"

#include <limits>

namespace marvkao {

// Rounds up by adding a page for any remainder, so 16 faces give 2 pages, and caps the result at
// the largest int.
int PageCountFor(std::size_t faceCount) {
    const std::size_t pages = faceCount / FacesPerPage + (faceCount % FacesPerPage != 0 ? 1 : 0);
    return pages > static_cast<std::size_t>(std::numeric_limits<int>::max())
               ? std::numeric_limits<int>::max()
               : static_cast<int>(pages);
}

}  // namespace marvkao
