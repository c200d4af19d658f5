# Shared by the checks of the Windows program under Wine: the emulator that runs a Windows
# program (GEKALKA_E2E_EMULATOR, as CTest hands it on) as the command array "run", and the
# end-to-end checks' patience with Wine, which is slower to start a program and to answer
# than a native one.
# shellcheck shell=bash
read -r -a run <<<"${GEKALKA_E2E_EMULATOR:?the Windows program runs under its emulator, Wine}"
export GEKALKA_E2E_PATIENCE=${GEKALKA_E2E_PATIENCE:-3} GEKALKA_E2E_PACE=${GEKALKA_E2E_PACE:-1.5}
