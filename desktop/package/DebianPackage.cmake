# The Debian package, made by CPack's DEB generator from the same install
# rules as a desktop install (desktop/CMakeLists.txt), with /usr as prefix:
#   cpack --config <build>/CPackConfig.cmake    ->  sparkfall_<version>_<arch>.deb
# It holds the program in /usr/libexec/sparkfall with its two modules
# (sparkfall-media.so, and FluidSynth's stand-in where it is built), which
# it loads from beside itself; its images, sounds and music in
# /usr/share/sparkfall; the launcher /usr/games/sparkfall, the desktop entry,
# the icons, the metainfo, the manual page and the copyright and changelog
# under /usr/share. The modules are the program's own, outside the library
# search path, so the package calls no ldconfig. Depends is computed from
# the program's shared libraries by dpkg-shlibdeps, plus SDL_mixer, which
# the program opens when its sound comes up instead of linking it
# (platform/SoundLibrary.h), and the GStreamer plugins of the media module;
# what a player's own music files, a Wayland desktop or names in Chinese,
# Japanese, Korean or with emoji need is recommended.
include(GNUInstallDirs)
set(SPARKFALL_PACKAGE_DIR ${CMAKE_CURRENT_LIST_DIR})
set(SPARKFALL_PACKAGE_BUILD ${CMAKE_BINARY_DIR}/package)

# Debian wants the changelog and the manual page compressed, without a
# time stamp inside, so that the same sources give the same package.
file(MAKE_DIRECTORY ${SPARKFALL_PACKAGE_BUILD})
foreach(file changelog sparkfall.6)
  add_custom_command(OUTPUT ${SPARKFALL_PACKAGE_BUILD}/${file}.gz
                     COMMAND gzip -9nc ${SPARKFALL_PACKAGE_DIR}/${file} >
                             ${SPARKFALL_PACKAGE_BUILD}/${file}.gz
                     DEPENDS ${SPARKFALL_PACKAGE_DIR}/${file} VERBATIM)
endforeach()
add_custom_target(package_docs ALL DEPENDS ${SPARKFALL_PACKAGE_BUILD}/changelog.gz
                                           ${SPARKFALL_PACKAGE_BUILD}/sparkfall.6.gz)
install(FILES ${SPARKFALL_PACKAGE_DIR}/copyright ${SPARKFALL_PACKAGE_BUILD}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/sparkfall)
install(FILES ${SPARKFALL_PACKAGE_BUILD}/sparkfall.6.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sparkfall)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "gem-swapping puzzle game")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT) # sparkfall_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Sparkfall developers <sparkfall@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The synopsis is the summary above; CPack indents these lines and marks
# the empty one as a paragraph break.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Sparkfall is a single-player puzzle game on an eight by eight board of
gems. Swap two neighbouring gems with the mouse; every run of three or
more equal gems clears, the gems above fall and new ones drop in, and runs
formed by the fall clear by themselves for rising chain bonuses.

Four modes: Normal with a clock that each clear tops up, Frantic with a
short clock, Marathon with three minutes, and Relaxed without a clock.
Each mode keeps its own top-ten table.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libsdl2-mixer-2.0-0 (>= 2.6), gstreamer1.0-plugins-base, gstreamer1.0-plugins-good")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-wayland, fonts-liberation2, fonts-noto-cjk, fonts-noto-color-emoji, gstreamer1.0-plugins-bad, gstreamer1.0-plugins-ugly, gstreamer1.0-libav, timgm6mb-soundfont")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
