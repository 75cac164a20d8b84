#include "match/model/EntityData.h"

// The entity's members are all inline; this unit keeps the library's layout.
