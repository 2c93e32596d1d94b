# The game reads its assets by address. The build copies assets/ next to the
# executable and writes assets/index.txt (one relative path per line), because
# an APK's asset folder cannot be listed at run time.
set(PLATE_ASSET_SOURCE ${CMAKE_SOURCE_DIR}/assets)
set(PLATE_ASSET_DIR ${CMAKE_BINARY_DIR}/assets)

# Free fonts from Debian packages stand for the three faces the game names.
set(PLATE_FONTS
  "Calibri=/usr/share/fonts/truetype/crosextra/Carlito-Regular.ttf"
  "Arial=/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"
  "RifficFree=/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf")

add_custom_target(plate_assets ALL
  COMMAND ${CMAKE_COMMAND}
    -DSRC=${PLATE_ASSET_SOURCE} -DDST=${PLATE_ASSET_DIR} "-DFONTS=${PLATE_FONTS}"
    -P ${CMAKE_SOURCE_DIR}/cmake/CopyAssets.cmake
  COMMENT "Copying assets and writing the asset index"
  VERBATIM)
