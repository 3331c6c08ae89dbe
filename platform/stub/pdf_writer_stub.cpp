// Stands in for the PDF writer in a tree that does not have it yet, so that
// the rest builds; CMake compiles it only when platform/pdf_writer.cpp is missing.
#include <stdexcept>

#include "platform/pdf_writer.hpp"

namespace meridiana {

std::string templatePdf(const Drawing&, const PaperLayout&) {
    throw std::runtime_error("il PDF non è disponibile in questa versione del programma");
}

}  // namespace meridiana
