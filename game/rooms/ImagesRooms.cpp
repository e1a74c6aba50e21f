/*
 * Registers the twenty hand-written room classes in the ImagesRooms folder, each under the name of
 * its scene's animation, so that a level whose background is, say, "KitchenAnim" gets a CKitchen.
 * Every name is the class name without its leading C, followed by "Anim".
 */
#include "game/rooms/ImagesRooms.h"

#include "game/rooms/Rooms.h"

// The registration order is the folder's order of positions.
void ImagesRooms::RegisterAll() {
    Register<CAttic>("AtticAnim");
    Register<CBackPorch>("BackPorchAnim");
    Register<CChildrensQuarters>("ChildrensQuartersAnim");
    Register<CGarage>("GarageAnim");
    Register<CLibrary>("LibraryAnim");
    Register<CTreehouse>("TreehouseAnim");
    Register<CBalcony>("BalconyAnim");
    Register<CPlayRoom>("PlayRoomAnim");
    Register<CBasement>("BasementAnim");
    Register<CKitchen>("KitchenAnim");
    Register<CDinningRoom>("DinningRoomAnim");
    Register<CStairway>("StairwayAnim");
    Register<CPergola>("PergolaAnim");
    Register<CMusicRoom>("MusicRoomAnim");
    Register<CGallery>("GalleryAnim");
    Register<CLivingRoom>("LivingRoomAnim");
    Register<CRuvudazeesBedroom>("RuvudazeesBedroomAnim");
    Register<CEntryway>("EntrywayAnim");
    Register<COffice>("OfficeAnim");
    Register<CGardenShed>("GardenShedAnim");
}
