; The Windows installer: a per-user install, no administrator rights needed.
; Built by scripts/build-windows.sh, which defines VERSION, OUTFILE, ICON,
; LISTS (the folder with the generated lists of files to install and remove)
; and NAMES (the build's product.nsh, which defines PRODUCT and RUNNING_MUTEX).
; Both the installer and the uninstaller run silently with /S.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!include "${NAMES}"
!define PROGRAM "orvelle-art-viewer.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\OrvelleArtViewer"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
Icon "${ICON}"
UninstallIcon "${ICON}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "${PRODUCT} ${VERSION} setup"
VIAddVersionKey "LegalCopyright" "Copyright (c) 2026 The ${PRODUCT} developers"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

; The viewer holds the mutex RUNNING_MUTEX while it runs (platform/runningmark.h). Its
; files are not changed under it: asked interactively, the user closes it and
; retries or cancels; a silent run ends at once with this exit code, having
; changed nothing.
!define EXIT_VIEWER_RUNNING 3

!macro WAIT_FOR_VIEWER_CLOSED un
Function ${un}waitForViewerClosed
  check:
    ; SYNCHRONIZE access; a null handle means no viewer runs.
    System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${RUNNING_MUTEX}") p .r0'
    StrCmp $0 0 closed
    System::Call 'kernel32::CloseHandle(p r0)'
    IfSilent running
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "${PRODUCT} is running.$\r$\nClose it, then choose Retry." IDRETRY check
  running:
    SetErrorLevel ${EXIT_VIEWER_RUNNING}
    Quit
  closed:
FunctionEnd
!macroend
!insertmacro WAIT_FOR_VIEWER_CLOSED ""
!insertmacro WAIT_FOR_VIEWER_CLOSED "un."

Function .onInit
  Call waitForViewerClosed
FunctionEnd

Function un.onInit
  Call un.waitForViewerClosed
FunctionEnd

; An earlier installation, of this version or another, is removed first by
; its own uninstaller, in place: it knows exactly which files it installed,
; so none of them is left behind and a file the user added stays.
Function removeEarlierInstallation
  ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  StrCmp $0 "" done
  IfFileExists "$0\uninstall.exe" 0 done
  ExecWait '"$0\uninstall.exe" /S _?=$0'
  ; Run in place, it cannot remove itself.
  Delete "$0\uninstall.exe"
  RMDir "$0"
  done:
FunctionEnd

Section "Install"
  SetShellVarContext current
  Call removeEarlierInstallation
  !include "${LISTS}\install-files.nsh"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\${PROGRAM}" "" "$INSTDIR\${PROGRAM}" 0

  ; The entry in "Apps & features".
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "The ${PRODUCT} developers"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PROGRAM},0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Removes exactly what the installer wrote; a folder is removed only when
; nothing else was put into it.
Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  !include "${LISTS}\uninstall-files.nsh"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  ; The per-user programs folder, if the installer made it and nothing else uses it.
  RMDir "$LOCALAPPDATA\Programs"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
