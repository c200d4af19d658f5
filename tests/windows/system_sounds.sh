# Shared by the checks of the Windows program under Wine that listen to its boxes: the sounds
# it asks Windows for, read from Wine's relay channel, which records each call of MessageBeep
# and PlaySound. Wine itself plays no sound scheme, so the call is what is heard. The sourcing
# script has `log`, where the program's output goes, and `fail`; `run` is under_wine.sh's.
# shellcheck shell=bash

# A Windows user's sound scheme with a sound for each of the system's alerts (a fresh Wine
# prefix has none, and Qt's screen-reader bridge plays no sound the scheme leaves out;
# MessageBeep asks for the alert whatever the scheme), and Wine's relay channel kept to the
# sound functions. Wine reads both as a program starts.
listen_to_sounds() {
    local settings
    settings=$(mktemp --suffix=.reg)
    cat >"$settings" <<'SETTINGS'
REGEDIT4

[HKEY_CURRENT_USER\AppEvents\Schemes\Apps\.Default\SystemHand\.Current]
@="C:\\Windows\\Media\\Windows Critical Stop.wav"

[HKEY_CURRENT_USER\AppEvents\Schemes\Apps\.Default\SystemAsterisk\.Current]
@="C:\\Windows\\Media\\Windows Background.wav"

[HKEY_CURRENT_USER\AppEvents\Schemes\Apps\.Default\SystemExclamation\.Current]
@="C:\\Windows\\Media\\Windows Exclamation.wav"

[HKEY_CURRENT_USER\Software\Wine\Debug]
"RelayInclude"="user32.MessageBeep;winmm.PlaySoundW;winmm.PlaySoundA;winmm.sndPlaySoundW;winmm.sndPlaySoundA"
SETTINGS
    "${run[@]}" regedit /S "$(winepath -w "$settings" 2>/dev/null)" ||
        fail "the sound scheme could not be set"
    rm -f "$settings"
}
# The environment that has Wine record a program's calls of the sound functions.
sounds_recorded=(WINEDEBUG=-all,+relay)

# The program's calls of the sound functions in the log, one a line, as "MessageBeep(00000010)"
# (MB_ICONHAND, the stop sound) or "PlaySoundW(…)".
sounds_asked() {
    grep -aoE 'Call (user32\.MessageBeep|winmm\.(sndPlaySound|PlaySound)[AW])\([^)]*\)' "$log" |
        sed 's/^Call [a-z0-9]*\.//' || true
}
# Marks what has been asked so far; sounds_since then prints what was asked after it, on one
# line ("" for nothing).
mark_sounds() { sounds_marked=$(sounds_asked | wc -l); }
sounds_since() { sounds_asked | tail -n +$((sounds_marked + 1)) | paste -sd ' ' -; }
# The log without the relay channel's lines, for a failure's report: the sound functions'
# calls, and the program's own output.
log_without_relay() {
    grep -avE '^[0-9a-f]+:(Call|Ret) |:trace:relay:' "$log" || true
    echo "== sounds asked for: $(sounds_asked | paste -sd ' ' -)"
}
