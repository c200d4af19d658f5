; The Windows installer: gekalka.exe and its texts into Program Files, a shortcut in every user's
; Start menu, one entry among the installed programs, and an uninstaller that takes all of it
; away again. An installation of any version over an existing one goes into that one's folder,
; whatever folder it is given, and takes over its entry: there is never a second copy. Neither
; the installer nor the uninstaller touches a file while the calculator runs: each asks for it
; to be closed, and under /S ends at once with exit code 2, the installation left as it was. On
; a Windows older than the program runs on the installer says so and ends with exit code 3.
; /S installs (and the uninstaller uninstalls) without a window.
; Given by the installer targets (packaging/windows/CMakeLists.txt), all as -D:
;   PROGRAM       the gekalka.exe to install
;   TEXTS         the folder of the texts to install beside it: the read-me and the licences
;   LICENCE_PAGE  the text the licence page shows
;   ICON          the program's icon file, for the installer and the uninstaller
;   VERSION       the program's version, three numbers
;   OUTPUT        the installer to write
;   COMPRESSOR    optional, SetCompressor's arguments; solid LZMA, the smallest, if not given
; makensis reads this file as UTF-8 (-INPUTCHARSET UTF8).

Unicode true
; A 64-bit installer for a 64-bit program: it sees the 64-bit Program Files and registry.
Target amd64-unicode
!ifndef COMPRESSOR
    !define COMPRESSOR "/SOLID lzma"
!endif
SetCompressor ${COMPRESSOR}
; The installed files take the time of their installation: the installer carries none of the
; build's, so that every build of a commit makes the same installer.
SetDateSave off

!include MUI2.nsh
!include LogicLib.nsh
!include WinVer.nsh

!define NAME "Гекалка"
!define PUBLISHER "Разработчики Гекалки"
!define PROGRAM_FILE "gekalka.exe"
!define UNINSTALLER "uninstall.exe"
; An ASCII key name, which every registry tool handles.
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Gekalka"
; What the running calculator holds (shell/platform/running_mark.h).
!define RUNNING_MARK "Global\ru.gekalka.Gekalka"
; The first Windows that Qt 6.4, which the program carries, supports: Windows 10 1809. On an
; earlier one Windows' loader refuses to start the program, whose imports include
; SetProcessDpiAwarenessContext (1703) and GetDpiForWindow (1607).
!define FIRST_BUILD 17763
!define FIRST_WINDOWS "Windows 10 версии 1809 (сборка ${FIRST_BUILD})"
; The uninstaller's exit code when all is removed but what Windows removes at the next restart,
; as Windows Installer returns it: deployment tools take it for success.
!define REBOOT_TO_FINISH 3010

Name "${NAME}"
; Russian declines the name: the captions and the pages' texts below say it as Russian does,
; where the language file puts it in the nominative everywhere.
Caption "Установка Гекалки"
UninstallCaption "Удаление Гекалки"
OutFile "${OUTPUT}"
InstallDir "$PROGRAMFILES64\${NAME}"
RequestExecutionLevel admin
ManifestDPIAware true
BrandingText "${NAME} ${VERSION}"
; A file that cannot be replaced (a running copy that holds no mark: one of a version before
; it) stops the installation, with Retry and Cancel, rather than being skipped; skipped, it
; would leave the old program under the new version's entry.
AllowSkipFiles off

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_ABORTWARNING_TEXT "Прервать установку Гекалки?"
!define MUI_UNABORTWARNING
!define MUI_UNABORTWARNING_TEXT "Прервать удаление Гекалки?"

!define MUI_WELCOMEPAGE_TITLE "Вас приветствует мастер установки Гекалки"
!define MUI_WELCOMEPAGE_TEXT "Мастер установит Гекалку ${VERSION} на ваш компьютер.$\r$\n$\r$\n\
    Если Гекалка сейчас запущена, закройте её.$\r$\n$\r$\n\
    Нажмите кнопку «Далее», чтобы продолжить."
!insertmacro MUI_PAGE_WELCOME
!define MUI_PAGE_HEADER_TEXT "Лицензии"
!define MUI_PAGE_HEADER_SUBTEXT "Прочтите их перед установкой Гекалки."
!define MUI_LICENSEPAGE_TEXT_TOP "Лицензия Гекалки и лицензии входящих в неё библиотек:"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "Эти лицензии не требуют согласия: они разрешают пользоваться \
    программой, а их тексты будут установлены рядом с ней. Нажмите кнопку «Далее», чтобы продолжить."
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!insertmacro MUI_PAGE_LICENSE "${LICENCE_PAGE}"
; Over an existing installation the page names its folder, which cannot be changed there
; (.onInit, DirectoryShow).
Var DirectorySubtext
Var DirectoryText
!define MUI_PAGE_HEADER_SUBTEXT "$DirectorySubtext"
!define MUI_DIRECTORYPAGE_TEXT_TOP "$DirectoryText"
!define MUI_PAGE_CUSTOMFUNCTION_SHOW DirectoryShow
!insertmacro MUI_PAGE_DIRECTORY
!define MUI_PAGE_HEADER_SUBTEXT "Подождите, пока файлы Гекалки копируются на компьютер."
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_TITLE "Завершение работы мастера установки Гекалки"
!define MUI_FINISHPAGE_TEXT "Гекалка установлена на ваш компьютер; её можно запустить из меню «Пуск».$\r$\n$\r$\n\
    Нажмите кнопку «Готово», чтобы закрыть мастер."
!insertmacro MUI_PAGE_FINISH

!define MUI_PAGE_HEADER_TEXT "Удаление Гекалки"
!define MUI_PAGE_HEADER_SUBTEXT "Удаление Гекалки с компьютера."
!define MUI_UNCONFIRMPAGE_TEXT_TOP "Гекалка будет удалена из этой папки. Нажмите кнопку «Удалить», \
    чтобы удалить её."
!insertmacro MUI_UNPAGE_CONFIRM
!define MUI_PAGE_HEADER_SUBTEXT "Подождите, пока файлы Гекалки удаляются с компьютера."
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

; Waits, the installer's or the uninstaller's (PREFIX "" or "un."), for the calculator to be
; closed: while its mark is there, a box says so in Russian, with Retry and Cancel; Cancel, and
; /S at once, end with exit code 2. A mark this process may not open, another user's, is there
; all the same.
!macro WAIT_FOR_CLOSED_PROGRAM PREFIX MESSAGE
Function ${PREFIX}WaitForClosedProgram
    ${Do}
        System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${RUNNING_MARK}") p .r0 ?e'
        Pop $1
        ${If} $0 P<> 0
            System::Call 'kernel32::CloseHandle(p r0)'
        ${ElseIf} $1 <> 5 ; ERROR_ACCESS_DENIED
            ${Break}
        ${EndIf}
        MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "${MESSAGE}" /SD IDCANCEL IDRETRY retry
        SetErrorLevel 2
        Quit
      retry:
    ${Loop}
FunctionEnd
!macroend
!insertmacro WAIT_FOR_CLOSED_PROGRAM "" "Гекалка сейчас запущена, и установка не может заменить \
    её файлы.$\r$\n$\r$\nЗакройте Гекалку и повторите попытку или отмените установку."
!insertmacro WAIT_FOR_CLOSED_PROGRAM "un." "Гекалка сейчас запущена, и удалить её нельзя.$\r$\n\
    $\r$\nЗакройте Гекалку и повторите попытку или отмените удаление."

; The folder of the installation there is, or "" if there is none: the one the entry among the
; installed programs names, if the program or its uninstaller is there.
Var Installed

; For every user: the Start menu of all users and the machine's part of the registry.
Function .onInit
    SetShellVarContext all
    SetRegView 64
    ${IfNot} ${AtLeastBuild} ${FIRST_BUILD}
        ; Windows by the name its users know, else by its version.
        ${If} ${IsWin10}
            StrCpy $0 "10"
        ${ElseIf} ${IsWin8.1}
            StrCpy $0 "8.1"
        ${ElseIf} ${IsWin8}
            StrCpy $0 "8"
        ${ElseIf} ${IsWin7}
            StrCpy $0 "7"
        ${Else}
            ${WinVerGetMajor} $0
            ${WinVerGetMinor} $1
            StrCpy $0 "$0.$1"
        ${EndIf}
        ${WinVerGetBuild} $1
        MessageBox MB_OK|MB_ICONSTOP "Гекалке нужна ${FIRST_WINDOWS} или новее либо Windows 11, \
            а на этом компьютере Windows $0 (сборка $1): в ней Гекалка не запустится.$\r$\n$\r$\n\
            Установка прекращена, ничего не изменено." /SD IDOK
        SetErrorLevel 3
        Quit
    ${EndIf}
    Call WaitForClosedProgram
    ; Over an existing installation, into its folder, whatever /D or the page said: a second
    ; copy elsewhere would be left out of the entry, and its uninstaller would take away the
    ; entry and the shortcut of this one.
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 != ""
        ${If} ${FileExists} "$0\${PROGRAM_FILE}"
        ${OrIf} ${FileExists} "$0\${UNINSTALLER}"
            StrCpy $Installed $0
            StrCpy $INSTDIR $0
        ${EndIf}
    ${EndIf}
    ${If} $Installed == ""
        StrCpy $DirectorySubtext "Выберите папку, в которую будет установлена Гекалка."
        StrCpy $DirectoryText "Мастер установит Гекалку в эту папку. Чтобы установить её в \
            другую, нажмите кнопку «Обзор» и выберите папку. Нажмите кнопку «Установить», чтобы \
            начать установку."
    ${Else}
        ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "DisplayVersion"
        StrCpy $DirectorySubtext "Гекалка будет установлена туда, где она уже есть."
        StrCpy $DirectoryText "Гекалка $0 уже установлена в эту папку, и мастер установит \
            Гекалку ${VERSION} на её место. Чтобы установить Гекалку в другую папку, сначала \
            удалите её. Нажмите кнопку «Установить», чтобы начать установку."
    ${EndIf}
FunctionEnd

; Over an existing installation, the folder and «Обзор…» are there to be read only.
Function DirectoryShow
    ${If} $Installed != ""
        FindWindow $0 "#32770" "" $HWNDPARENT
        GetDlgItem $1 $0 1019 ; the folder
        EnableWindow $1 0
        GetDlgItem $1 $0 1001 ; «Обзор…»
        EnableWindow $1 0
    ${EndIf}
FunctionEnd

Function un.onInit
    SetShellVarContext all
    SetRegView 64
    Call un.WaitForClosedProgram
FunctionEnd

; The texts beside the program, as packaging/windows/CMakeLists.txt names them.
!macro SHIPPED_TEXTS DO
    !insertmacro ${DO} "README.txt"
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
    Delete /REBOOTOK "$INSTDIR\${FILE}"
!macroend
; Adds the size of the installed FILE, in bytes, to $R0.
!macro ADD_SIZE FILE
    FileOpen $0 "$INSTDIR\${FILE}" r
    FileSeek $0 0 END $1
    FileClose $0
    IntOp $R0 $R0 + $1
!macroend

Section
    ; The calculator may have been started while the pages were up.
    Call WaitForClosedProgram
    ; The program first: when it cannot be replaced, nothing else has changed yet.
    SetOutPath "$INSTDIR"
    File "/oname=${PROGRAM_FILE}" "${PROGRAM}"
    CreateDirectory "$INSTDIR\licenses"
    !insertmacro SHIPPED_TEXTS INSTALL_TEXT
    WriteUninstaller "$INSTDIR\${UNINSTALLER}"
    ; SetOutPath made the program's folder the shortcut's working folder.
    CreateShortcut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\${PROGRAM_FILE}" "" \
        "$INSTDIR\${PROGRAM_FILE}" 0

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" '"$INSTDIR\${PROGRAM_FILE}",0'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    ; Run in place (_?=, the rest of the command line), where its exit code says what it did:
    ; otherwise it hands the work to a copy of itself in the temporary folder and returns 0 at
    ; once, before the copy has removed anything or found that it may not.
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}" _?=$INSTDIR'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" \
        '"$INSTDIR\${UNINSTALLER}" /S _?=$INSTDIR'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    ; The installed files, in kilobytes, as the list of installed programs shows it; not the
    ; folder's whole content, which may be the user's, as C:\ would be.
    StrCpy $R0 0
    !insertmacro ADD_SIZE "${PROGRAM_FILE}"
    !insertmacro ADD_SIZE "${UNINSTALLER}"
    !insertmacro SHIPPED_TEXTS ADD_SIZE
    IntOp $R0 $R0 + 1023
    IntOp $R0 $R0 / 1024
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $R0
SectionEnd

; Whether the entry among the installed programs and the shortcut are this installation's: the
; entry names this folder, or there is none. A copy elsewhere, such as a folder copied whole,
; leaves them to the installation they name. Answers 1 or 0 on the stack.
Function un.OwnsEntry
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 == ""
        Push 1
        Return
    ${EndIf}
    ; Each folder by its long name: the uninstaller may have been started by the short one.
    System::Call 'kernel32::GetLongPathNameW(w r0, w .r1, i ${NSIS_MAX_STRLEN}) i .r2'
    ${If} $2 = 0
        StrCpy $1 $0
    ${EndIf}
    System::Call 'kernel32::GetLongPathNameW(w "$INSTDIR", w .r3, i ${NSIS_MAX_STRLEN}) i .r2'
    ${If} $2 = 0
        StrCpy $3 $INSTDIR
    ${EndIf}
    ${If} $1 == $3 ; as Windows compares names, whatever their case
        Push 1
    ${Else}
        Push 0
    ${EndIf}
FunctionEnd

; The uninstaller's own file. Run without _?=, NSIS hands the work to a copy of the uninstaller
; in the temporary folder, and that copy deletes the file once the first process has ended. Run
; in place, as the entry names it, the file is this process's image, which Windows lets be
; renamed but not deleted, once the uninstaller's own handle to it, which shares no deletion, is
; closed: nothing is read from the file any more. It goes into the temporary folder, whence
; Windows removes it at the next restart, and the folder can go at once. If it cannot be moved
; there (another volume), it stays to be removed at the restart.
Function un.RemoveUninstaller
    StrCpy $0 "$INSTDIR\${UNINSTALLER}"
    System::Call 'kernel32::GetLongPathNameW(w r0, w .r1, i ${NSIS_MAX_STRLEN}) i .r2'
    System::Call 'kernel32::GetLongPathNameW(w "$EXEPATH", w .r3, i ${NSIS_MAX_STRLEN}) i .r2'
    ${If} $1 != $3 ; a copy in the temporary folder: the first process may still be ending
        ${For} $2 1 20
            Delete $0
            ${IfNot} ${FileExists} $0
                Return
            ${EndIf}
            Sleep 100
        ${Next}
    ${Else}
        ; A process's handles are multiples of 4, those of its first files small ones.
        ${For} $2 1 1024
            IntOp $3 $2 * 4
            System::Call 'kernel32::GetFinalPathNameByHandleW(p r3, w .r4, \
                i ${NSIS_MAX_STRLEN}, i 0) i .r5'
            ${If} $5 <> 0
            ${AndIf} $4 == "\\?\$1"
                System::Call 'kernel32::CloseHandle(p r3)'
            ${EndIf}
        ${Next}
        GetTempFileName $4
        Delete $4
        ClearErrors
        Rename $0 $4
        ${IfNot} ${Errors}
            System::Call 'kernel32::MoveFileExW(w r4, p 0, i 4)' ; MOVEFILE_DELAY_UNTIL_REBOOT
            Return
        ${EndIf}
    ${EndIf}
    Delete /REBOOTOK $0
FunctionEnd

; Only what the installer put there: a folder with files of the user's own in it stays. A file
; that a later version no longer installs stays on this list, so that an upgraded installation
; is still removed whole. The exit code says what is left: 0 nothing, 2 everything (the
; calculator runs, or its file is held), 1 everything (the user cancelled on the page), 3010
; what Windows removes at the next restart (a file held open, or the uninstaller on another
; volume than the temporary folder).
Section "Uninstall"
    ; The calculator may have been started while the page was up.
    Call un.WaitForClosedProgram
    Call un.OwnsEntry
    Pop $R1
    ; Out of the folder, which a process's working folder keeps.
    SetOutPath "$TEMP"
    ; The program first: while it cannot be removed (a copy without the mark runs, or another
    ; program holds the file open), nothing else is.
  remove_program:
    ClearErrors
    Delete "$INSTDIR\${PROGRAM_FILE}"
    ${If} ${Errors}
        MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "Файл $INSTDIR\${PROGRAM_FILE} занят, и удалить \
            Гекалку нельзя.$\r$\n$\r$\nЗакройте Гекалку и повторите попытку или отмените удаление." \
            /SD IDCANCEL IDRETRY remove_program
        SetErrorLevel 2
        Quit
    ${EndIf}
    !insertmacro SHIPPED_TEXTS REMOVE_TEXT
    Call un.RemoveUninstaller
    ${If} ${RebootFlag}
        RMDir /REBOOTOK "$INSTDIR\licenses"
        RMDir /REBOOTOK "$INSTDIR"
        DetailPrint "Остальное Windows удалит при следующем перезапуске."
        SetErrorLevel ${REBOOT_TO_FINISH}
    ${Else}
        RMDir "$INSTDIR\licenses"
        RMDir "$INSTDIR"
    ${EndIf}
    ${If} $R1 = 1
        Delete "$SMPROGRAMS\${NAME}.lnk"
        DeleteRegKey HKLM "${UNINSTALL_KEY}"
    ${EndIf}
SectionEnd
