// The one table of FIPS 46-3 that changes at run time; every run starts from the standard's.
#include "engine/des_tables.h"

unsigned char shiftSchedule[16] = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};
