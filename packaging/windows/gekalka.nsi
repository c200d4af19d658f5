; The Windows installer: gekalka.exe and its licence texts into Program Files, a shortcut in every
; user's Start menu, an entry among the installed programs, and an uninstaller that takes all of
; it away again.
; /S installs (and the uninstaller uninstalls) without a window.
; Given by the "installer" target (packaging/windows/CMakeLists.txt), all as -D:
;   PROGRAM       the gekalka.exe to install
;   TEXTS         the folder of the licence texts to install beside it
;   LICENCE_PAGE  the text the licence page shows
;   ICON          the program's icon file, for the installer and the uninstaller
;   VERSION       the program's version, three numbers
;   OUTPUT        the installer to write
; makensis reads this file as UTF-8 (-INPUTCHARSET UTF8).

Unicode true
; A 64-bit installer for a 64-bit program: it sees the 64-bit Program Files and registry.
Target amd64-unicode
SetCompressor /SOLID lzma

!include MUI2.nsh
!include FileFunc.nsh

!define NAME "Гекалка"
!define PUBLISHER "Разработчики Гекалки"
!define PROGRAM_FILE "gekalka.exe"
!define UNINSTALLER "uninstall.exe"
; An ASCII key name, which every registry tool handles.
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Gekalka"

Name "${NAME}"
OutFile "${OUTPUT}"
InstallDir "$PROGRAMFILES64\${NAME}"
; A second installation goes where the first one is.
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
RequestExecutionLevel admin
ManifestDPIAware true
BrandingText "${NAME} ${VERSION}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING

!insertmacro MUI_PAGE_WELCOME
!define MUI_PAGE_HEADER_TEXT "Лицензии"
!define MUI_PAGE_HEADER_SUBTEXT "Прочтите их перед установкой Гекалки."
!define MUI_LICENSEPAGE_TEXT_TOP "Лицензия Гекалки и лицензии входящих в неё библиотек:"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "Эти лицензии не требуют согласия: они разрешают пользоваться \
    программой, а их тексты будут установлены рядом с ней. Нажмите кнопку «Далее», чтобы продолжить."
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!insertmacro MUI_PAGE_LICENSE "${LICENCE_PAGE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

; The installer's own version information, as the program's.
VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "ProductName" "${NAME}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "FileDescription" "Установка программы ${NAME}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "LegalCopyright" "© 2026 ${PUBLISHER}, лицензия MIT"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "FileVersion" "${VERSION}"

; For every user: the Start menu of all users and the machine's part of the registry.
Function .onInit
    SetShellVarContext all
    SetRegView 64
FunctionEnd

Function un.onInit
    SetShellVarContext all
    SetRegView 64
FunctionEnd

; The licence texts, as packaging/windows/CMakeLists.txt names them.
!macro LICENCE_TEXTS DO
    !insertmacro ${DO} "LICENSE.txt"
    !insertmacro ${DO} "THIRD-PARTY-NOTICES.txt"
    !insertmacro ${DO} "licenses\LGPL-3.txt"
    !insertmacro ${DO} "licenses\GPL-3.txt"
    !insertmacro ${DO} "licenses\Qt.txt"
    !insertmacro ${DO} "licenses\Qt-translations.txt"
    !insertmacro ${DO} "licenses\libjpeg-turbo.txt"
    !insertmacro ${DO} "licenses\MinGW-w64.txt"
    !insertmacro ${DO} "licenses\GCC.txt"
!macroend
!macro INSTALL_TEXT FILE
    File "/oname=${FILE}" "${TEXTS}\${FILE}"
!macroend
!macro REMOVE_TEXT FILE
    Delete "$INSTDIR\${FILE}"
!macroend

Section
    SetOutPath "$INSTDIR"
    File "/oname=${PROGRAM_FILE}" "${PROGRAM}"
    CreateDirectory "$INSTDIR\licenses"
    !insertmacro LICENCE_TEXTS INSTALL_TEXT
    WriteUninstaller "$INSTDIR\${UNINSTALLER}"
    ; SetOutPath made the program's folder the shortcut's working folder.
    CreateShortcut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\${PROGRAM_FILE}" "" \
        "$INSTDIR\${PROGRAM_FILE}" 0

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" '"$INSTDIR\${PROGRAM_FILE}",0'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    ; In kilobytes, as the list of installed programs shows it.
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; Only what the installer put there: a folder with files of the user's own in it stays.
Section "Uninstall"
    Delete "$SMPROGRAMS\${NAME}.lnk"
    Delete "$INSTDIR\${PROGRAM_FILE}"
    !insertmacro LICENCE_TEXTS REMOVE_TEXT
    RMDir "$INSTDIR\licenses"
    Delete "$INSTDIR\${UNINSTALLER}"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
