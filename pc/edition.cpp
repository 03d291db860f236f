#include "pc/edition.h"

namespace pc {

Edition edition = Edition::czech;

}  // namespace pc
