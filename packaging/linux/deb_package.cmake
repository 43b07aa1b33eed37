# `cpack -G DEB` in a build folder makes pelmira_<version>_<arch>.deb from the install rules:
# everything below /usr, the shared-library dependencies read from the program by
# dpkg-shlibdeps, and recommended: a Chinese font for the Traditional Chinese page, the printed
# report's fonts (whose glyphs each stand for one character, so that a PDF of the report reads back
# as printed) and Qt's translations, which put the print dialogs in the Chinese page's language.
# Without them the program still runs and prints.
# packaging/linux/build-deb.sh makes it with Debian's own compiler flags.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pelmira)
set(CPACK_PACKAGE_VENDOR "Pelmira developers")
set(CPACK_PACKAGE_CONTACT "Pelmira developers <maintainers@pelmira.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PELMIRA_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "fonts-noto-cjk, fonts-dejavu-core, fonts-wqy-microhei, qt6-translations-l10n")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "pulmonary nodule malignancy risk calculator (Brock model)")
set(CPACK_PACKAGE_DESCRIPTION [[
Pelmira estimates the probability that a pulmonary nodule seen on CT is
malignant with the published Brock model (PanCan, McWilliams 2013), in its full
form with spiculation, and places it in one of the three management bands of
the British Thoracic Society nodule guideline.

One window holds a Traditional Chinese and an English page over the same
inputs. The estimate supports clinical decisions; it does not replace clinical
judgment.]])
include(CPack)
