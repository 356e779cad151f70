# The preview composes the salon from the game's own default hairdo, not a copy of it.
set(game_root ${CMAKE_CURRENT_SOURCE_DIR}/../..)
target_sources(assetgen-salon PRIVATE ${game_root}/Classes/HairDefaultTable.cpp)
target_include_directories(assetgen-salon PRIVATE ${game_root}/Classes ${game_root}/engine)
