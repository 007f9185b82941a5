/*
 * Sets the x87 control word on x86 targets only; on other targets the call does nothing.
 */
#include "app/fpu.h"

#if defined(__i386__) || defined(__x86_64__)
#include <fpu_control.h>
#endif

void setExtendedPrecision()
{
#if defined(__i386__) || defined(__x86_64__)
    fpu_control_t cw;
    _FPU_GETCW(cw);
    // Clears every precision bit before setting the extended one.
    cw = (cw & ~(_FPU_EXTENDED | _FPU_DOUBLE | _FPU_SINGLE)) | _FPU_EXTENDED;
    cw = (cw & ~(_FPU_RC_NEAREST | _FPU_RC_DOWN | _FPU_RC_UP | _FPU_RC_ZERO)) | _FPU_RC_NEAREST;
    _FPU_SETCW(cw);
#endif
}
