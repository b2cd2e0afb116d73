; The Windows installer: installs for the current user alone, without
; administrator rights, into %LOCALAPPDATA%\Programs\Druvelo, with a
; Start-menu entry and an entry in Installed apps; its uninstaller takes away
; exactly what it put there. dist/windows/make-packages compiles it and
; defines:
;   VERSION       the game's version, as the player sees it
;   VERSION_QUAD  the same as four numbers, for the file's version resource
;   STAGE         the folder of the files to install
;   LISTS         the folder of files.nsh and unfiles.nsh (what is installed
;                 and what is taken away again) and of the icon and licence
;   OUTFILE       the installer to write
Unicode true
; A 64-bit installer: a Windows on ARM or x64 runs it, and so does a Wine
; without its 32-bit half. The game itself is 64-bit only.
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true

!define APP "Druvelo"
!define PUBLISHER "The Druvelo team"
!define HOMEPAGE "https://druvelo.example.org"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP}"

Name "${APP}"
OutFile "${OUTFILE}"
; Per user: nothing under Program Files, no elevation prompt, and the
; uninstall entry under HKCU where such an installer may write.
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\${APP}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${APP} ${VERSION}"

VIProductVersion "${VERSION_QUAD}"
VIFileVersion "${VERSION_QUAD}"
VIAddVersionKey "ProductName" "${APP}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "${APP} ${VERSION} setup"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "LegalCopyright" "Copyright 2026 the Druvelo team, MIT License"
VIAddVersionKey "OriginalFilename" "druvelo-${VERSION}-win64-setup.exe"

!include "MUI2.nsh"
!include "FileFunc.nsh"
!define MUI_ICON "${LISTS}\druvelo.ico"
!define MUI_UNICON "${LISTS}\druvelo.ico"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\druvelo.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Start ${APP}"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LISTS}\LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Function .onInit
  SetShellVarContext current
FunctionEnd

Function un.onInit
  SetShellVarContext current
FunctionEnd

Section "Druvelo" SecGame
  SectionIn RO
  ; An earlier version in the same folder goes first, through its own
  ; uninstaller, so that no file it had and this one lacks stays behind.
  ; _?= runs it in place and waits for it.
  IfFileExists "$INSTDIR\uninstall.exe" 0 +3
    ExecWait '"$INSTDIR\uninstall.exe" /S _?=$INSTDIR'
    Delete "$INSTDIR\uninstall.exe"
  !include "${LISTS}\files.nsh"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\${APP}.lnk" "$INSTDIR\druvelo.exe" "" "$INSTDIR\druvelo.exe" 0 \
    SW_SHOWNORMAL "" "Play five cards against the dealer"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${APP}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "URLInfoAbout" "${HOMEPAGE}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\druvelo.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  ; What the folder holds once the uninstaller is in it, in KiB.
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  ; File by file, never the whole folder: a player may have installed into
  ; a folder that holds files of their own, and those stay.
  !include "${LISTS}\unfiles.nsh"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${APP}.lnk"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  ; The parents a first per-user install may have made, only while they are
  ; empty: any other program's entries keep them.
  RMDir "$LOCALAPPDATA\Programs"
  DeleteRegKey /ifempty HKCU "Software\Microsoft\Windows\CurrentVersion\Uninstall"
SectionEnd
