<?xml version="1.0" encoding="UTF-8"?>
<resources>
	<!-- The glass pane: nine rings of three shards each (property "ring"), the first ring the
	     outermost. Breaking a ring fades its shards away ("brake1".."brake9"); reopening
	     brings every shard back ("start"). -->
	<resource name="glass" type="scene_resource">
		<!-- The frame: its bounds are the frame box (a click outside it closes the game). A bar
		     along its top holds the description, the skip button with its fill and the close
		     button; thin rims edge the body below it. -->
		<geometry name="border" model="mg_box" motion="m_fade" local="1 0 0 0 1 0 0 0 1 512 411 0">
			<add_motion name="appear" first="0" last="1" length="0.3"/>
			<add_motion name="disappear" first="1" last="2" length="0.3"/>
			<geometry name="bar" model="mg_bar" local="1 0 0 0 1 0 0 0 1 0 330 -1"/>
			<geometry name="rim_bottom" model="mg_rim_h" local="1 0 0 0 1 0 0 0 1 0 -353 -1"/>
			<geometry name="rim_left" model="mg_rim_v" local="1 0 0 0 1 0 0 0 1 -436 -27 -1"/>
			<geometry name="rim_right" model="mg_rim_v" local="1 0 0 0 1 0 0 0 1 436 -27 -1"/>
			<text name="description" model="frame_650_50" local="1 0 0 0 1 0 0 0 1 -102 330 -2" font_id="0" alignment="cc"/>
			<button name="skip" model="mg_skip" motion="m_pulse" local="1 0 0 0 1 0 0 0 1 300 335 -2" click_snd="button_click">
				<add_motion name="complete" first="0" last="2" length="0.4"/>
				<text name="label" model="frame_110_34" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="0" alignment="cc" text_id="minigame\skip"/>
			</button>
			<geometry name="skip_fill" model="mg_skip_fill" motion="m_grow_x" local="1 0 0 0 1 0 0 0 1 300 312 -2">
				<add_motion name="fill" first="0" last="1" length="5.0"/>
			</geometry>
			<button name="close" model="mg_close" local="1 0 0 0 1 0 0 0 1 412 330 -2" click_snd="button_click"/>
		</geometry>
		<!-- The backdrop, the same for every game: the frame's body, and the screen around it
		     down to the game panel. -->
		<geometry name="backdrop" model="mg_backdrop" local="1 0 0 0 1 0 0 0 1 512 384 40">
			<geometry name="screen" model="mg_screen" local="1 0 0 0 1 0 0 0 1 0 55 1"/>
		</geometry>
		<geometry name="pane" model="glass_pane" local="1 0 0 0 1 0 0 0 1 512 384 0"/>
		<geometry name="shard_1_1" model="glass_shard" motion="m_fade" ring="1" local="1 0 0 0 1 0 0 0 1 705 546 -10">
			<add_motion name="start" first="1" last="1" length="0.05"/>
			<add_motion name="brake1" first="1" last="2" length="0.4"/>
		</geometry>
		<geometry name="shard_1_2" model="glass_shard" motion="m_fade" ring="1" local="1 0 0 0 1 0 0 0 1 275 470 -10">
			<add_motion name="start" first="1" last="1" length="0.05"/>
			<add_motion name="brake1" first="1" last="2" length="0.4"/>
		</geometry>
		<geometry name="shard_1_3" model="glass_shard" motion="m_fade" ring="1" local="1 0 0 0 1 0 0 0 1 556 136 -10">
			<add_motion name="start" first="1" last="1" length="0.05"/>
			<add_motion name="brake1" first="1" last="2" length="0.4"/>
		</geometry>
		<geometry name="shard_2_1" model="glass_shard" motion="m_fade" ring="2" local="1 0 0 0 1 0 0 0 1 551 605 -10">
			<add_motion name="start" first="1" last="1" length="0.05"/>
			<add_motion name="brake2" first="1" last="2" length="0.4"/>
		</geometry>
		<geometry name="shard_2_2" model="glass_shard" motion="m_fade" ring="2" local="1 0 0 0 1 0 0 0 1 302 307 -10">
			<add_motion name="start" first="1" last="1" length="0.05"/>
			<add_motion name="brake2" first="1" last="2" length="0.4"/>
		</geometry>
		<geometry name="shard_2_3" model="glass_shard" motion="m_fade" ring="2" local="1 0 0 0 1 0 0 0 1 684 240 -10">
			<add_motion name="start" first="1" last="1" length="0.05"/>
			<add_motion name="brake2" first="1" last="2" length="0.4"/>
		</geometry>
		<geometry name="shard_3_1" model="glass_shard" motion="m_fade" ring="3" local="1 0 0 0 1 0 0 0 1 414 554 -10">
			<add_motion name="start" first="1" last="1" length="0.05"/>
			<add_motion name="brake3" first="1" last="2" length="0.4"/>
		</geometry>
		<geometry name="shard_3_2" model="glass_shard" motion="m_fade" ring="3" local="1 0 0 0 1 0 0 0 1 414 214 -10">
			<add_motion name="start" first="1" last="1" length="0.05"/>
			<add_motion name="brake3" first="1" last="2" length="0.4"/>
		</geometry>
		<geometry name="shard_3_3" model="glass_shard" motion="m_fade" ring="3" local="1 0 0 0 1 0 0 0 1 708 384 -10">
			<add_motion name="start" first="1" last="1" length="0.05"/>
			<add_motion name="brake3" first="1" last="2" length="0.4"/>
		</geometry>
		<geometry name="shard_4_1" model="glass_shard" motion="m_fade" ring="4" local="1 0 0 0 1 0 0 0 1 354 441 -10">
			<add_motion name="start" first="1" last="1" length="0.05"/>
			<add_motion name="brake4" first="1" last="2" length="0.4"/>
		</geometry>
		<geometry name="shard_4_2" model="glass_shard" motion="m_fade" ring="4" local="1 0 0 0 1 0 0 0 1 541 219 -10">
			<add_motion name="start" first="1" last="1" length="0.05"/>
			<add_motion name="brake4" first="1" last="2" length="0.4"/>
		</geometry>
		<geometry name="shard_4_3" model="glass_shard" motion="m_fade" ring="4" local="1 0 0 0 1 0 0 0 1 641 492 -10">
			<add_motion name="start" first="1" last="1" length="0.05"/>
			<add_motion name="brake4" first="1" last="2" length="0.4"/>
		</geometry>
		<geometry name="shard_5_1" model="glass_shard" motion="m_fade" ring="5" local="1 0 0 0 1 0 0 0 1 380 336 -10">
			<add_motion name="start" first="1" last="1" length="0.05"/>
			<add_motion name="brake5" first="1" last="2" length="0.4"/>
		</geometry>
		<geometry name="shard_5_2" model="glass_shard" motion="m_fade" ring="5" local="1 0 0 0 1 0 0 0 1 619 294 -10">
			<add_motion name="start" first="1" last="1" length="0.05"/>
			<add_motion name="brake5" first="1" last="2" length="0.4"/>
		</geometry>
		<geometry name="shard_5_3" model="glass_shard" motion="m_fade" ring="5" local="1 0 0 0 1 0 0 0 1 536 522 -10">
			<add_motion name="start" first="1" last="1" length="0.05"/>
			<add_motion name="brake5" first="1" last="2" length="0.4"/>
		</geometry>
		<geometry name="shard_6_1" model="glass_shard" motion="m_fade" ring="6" local="1 0 0 0 1 0 0 0 1 456 287 -10">
			<add_motion name="start" first="1" last="1" length="0.05"/>
			<add_motion name="brake6" first="1" last="2" length="0.4"/>
		</geometry>
		<geometry name="shard_6_2" model="glass_shard" motion="m_fade" ring="6" local="1 0 0 0 1 0 0 0 1 624 384 -10">
			<add_motion name="start" first="1" last="1" length="0.05"/>
			<add_motion name="brake6" first="1" last="2" length="0.4"/>
		</geometry>
		<geometry name="shard_6_3" model="glass_shard" motion="m_fade" ring="6" local="1 0 0 0 1 0 0 0 1 456 481 -10">
			<add_motion name="start" first="1" last="1" length="0.05"/>
			<add_motion name="brake6" first="1" last="2" length="0.4"/>
		</geometry>
		<geometry name="shard_7_1" model="glass_shard" motion="m_fade" ring="7" local="1 0 0 0 1 0 0 0 1 527 301 -10">
			<add_motion name="start" first="1" last="1" length="0.05"/>
			<add_motion name="brake7" first="1" last="2" length="0.4"/>
		</geometry>
		<geometry name="shard_7_2" model="glass_shard" motion="m_fade" ring="7" local="1 0 0 0 1 0 0 0 1 576 438 -10">
			<add_motion name="start" first="1" last="1" length="0.05"/>
			<add_motion name="brake7" first="1" last="2" length="0.4"/>
		</geometry>
		<geometry name="shard_7_3" model="glass_shard" motion="m_fade" ring="7" local="1 0 0 0 1 0 0 0 1 433 413 -10">
			<add_motion name="start" first="1" last="1" length="0.05"/>
			<add_motion name="brake7" first="1" last="2" length="0.4"/>
		</geometry>
		<geometry name="shard_8_1" model="glass_shard" motion="m_fade" ring="8" local="1 0 0 0 1 0 0 0 1 555 348 -10">
			<add_motion name="start" first="1" last="1" length="0.05"/>
			<add_motion name="brake8" first="1" last="2" length="0.4"/>
		</geometry>
		<geometry name="shard_8_2" model="glass_shard" motion="m_fade" ring="8" local="1 0 0 0 1 0 0 0 1 522 439 -10">
			<add_motion name="start" first="1" last="1" length="0.05"/>
			<add_motion name="brake8" first="1" last="2" length="0.4"/>
		</geometry>
		<geometry name="shard_8_3" model="glass_shard" motion="m_fade" ring="8" local="1 0 0 0 1 0 0 0 1 459 365 -10">
			<add_motion name="start" first="1" last="1" length="0.05"/>
			<add_motion name="brake8" first="1" last="2" length="0.4"/>
		</geometry>
		<geometry name="shard_9_1" model="glass_shard" motion="m_fade" ring="9" local="1 0 0 0 1 0 0 0 1 540 384 -10">
			<add_motion name="start" first="1" last="1" length="0.05"/>
			<add_motion name="brake9" first="1" last="2" length="0.4"/>
		</geometry>
		<geometry name="shard_9_2" model="glass_shard" motion="m_fade" ring="9" local="1 0 0 0 1 0 0 0 1 498 408 -10">
			<add_motion name="start" first="1" last="1" length="0.05"/>
			<add_motion name="brake9" first="1" last="2" length="0.4"/>
		</geometry>
		<geometry name="shard_9_3" model="glass_shard" motion="m_fade" ring="9" local="1 0 0 0 1 0 0 0 1 498 360 -10">
			<add_motion name="start" first="1" last="1" length="0.05"/>
			<add_motion name="brake9" first="1" last="2" length="0.4"/>
		</geometry>
	</resource>
</resources>
