// Every host interface, class id and code the plug-in uses.
#pragma once

#include "host/attrs.h"
#include "host/classes.h"
#include "host/codes.h"
#include "host/keyed_collection.h"
#include "host/methods.h"
#include "host/model.h"
#include "host/plugin.h"
